// The page in a real browser, from file://, against the native vokin-run.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { spustProhlizec, otevri, napis, pixely, pixelyPng, nativne } = require('./prohlizec.js');

const PRVNI_SEZENI = ['krok', 'pochop tanec', 'opakuj 4', 'krok', 'vlevo vbok', 'konec', 'poloz', 'konec', 'tanec'];

let prohlizec;
test.before(async () => { prohlizec = await spustProhlizec(); });
test.after(() => prohlizec.close());

async function novaStranka() {
  const kontext = await prohlizec.newContext({ acceptDownloads: true });
  return { kontext, stranka: await otevri(kontext) };
}

test('the first session leaves the canvas vokin-run --png draws', async () => {
  const { kontext, stranka } = await novaStranka();
  const zpravy = await napis(stranka, PRVNI_SEZENI);
  assert.deepEqual(zpravy, []);
  const ocekavane = nativne(PRVNI_SEZENI);
  assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, ocekavane.png));
  assert.match(await stranka.locator('#seznam').textContent(), /^TANEC$/m);
  await kontext.close();
});

// The terminal-tool scenarios' inputs typed into the page: the same boxes and city.
const SCENARE = [
  { nazev: 'teaching and a run', radky: ['pochop tam', 'krok', 'krok', 'poloz', 'konec', 'tam'] },
  { nazev: 'a question answered no, a condition', radky: ['pochop x', 'dokud', 'krok', 'konec', 'konec', 'x', 'chyba'],
    odpovedi: { ano: false, podminka: 'NENI ZED' }, volby: ['--answer', 'no', '--condition', 'NENI ZED'] },
  { nazev: 'a deleted command is unknown', radky: ['pochop x', 'konec', 'chyba', 'x'] },
  { nazev: 'endless recursion', radky: ['pochop pirueta', 'vlevo vbok', 'pirueta', 'konec', 'pirueta'] },
  { nazev: 'a count from the dialog', radky: ['pochop ctverec', 'opakuj', 'krok', 'vlevo vbok', 'konec', 'konec', 'poloz', 'ctverec'],
    odpovedi: { pocet: 4 }, volby: ['--count', '4'] },
  { nazev: 'into the wall', radky: ['vlevo vbok', 'vlevo vbok', 'krok', 'zvedni', 'neznamy'] },
];
for (const s of SCENARE) {
  test(`as vokin-run: ${s.nazev}`, async () => {
    const { kontext, stranka } = await novaStranka();
    const zpravy = await napis(stranka, s.radky, s.odpovedi);
    const ocekavane = nativne(s.radky, s.volby);
    assert.deepEqual(zpravy, ocekavane.zpravy);
    assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, ocekavane.png));
    await kontext.close();
  });
}

test('stop ends an endless loop', async () => {
  const { kontext, stranka } = await novaStranka();
  await napis(stranka, ['pochop tocit', 'dokud neni znacka', 'vlevo vbok', 'konec', 'konec']);
  await stranka.locator('#radek').fill('tocit');
  await stranka.locator('#radek').press('Enter');
  await stranka.waitForSelector('body[data-bezi="1"]');
  await stranka.waitForTimeout(300);
  await stranka.locator('#stop').click();
  await stranka.waitForSelector('body[data-bezi="0"]', { timeout: 5000 });
  await kontext.close();
});
