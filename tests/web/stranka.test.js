// The page in a real browser, from file://, against the native vokin-run.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

// Every figure is compared with the native vokin-run; without it (a build of
// the WebAssembly tree alone) the test is skipped, saying so.
if (!fs.existsSync(process.env.VOKIN_RUN_NATIVNI || '')) {
  console.log(`skipped: no native vokin-run at "${process.env.VOKIN_RUN_NATIVNI}" (build the native tree first)`);
  process.exit(77);
}

const { spustProhlizec, otevri, napis, odpovidej, pixely, pixelyPng, nativne, menu, nactiSoubor, SLOZKA } = require('./prohlizec.js');

const DATA = path.join(__dirname, '../../data');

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

test('pause holds an endless loop, stop ends it', async () => {
  const { kontext, stranka } = await novaStranka();
  await napis(stranka, ['pochop tocit', 'dokud neni znacka', 'vlevo vbok', 'konec', 'konec']);
  await stranka.locator('#radek').fill('tocit');
  await stranka.locator('#radek').press('Enter');
  await stranka.waitForSelector('body[data-bezi="1"]');
  // Paused, the robot stands still and the page answers; released, it turns on.
  await stranka.locator('#pauza').click();
  await stranka.waitForTimeout(100);
  const stoji = await pixely(stranka);
  await stranka.waitForTimeout(300);
  assert.deepEqual(await pixely(stranka), stoji);
  await stranka.locator('#pauza').click();
  await stranka.waitForFunction((puvodni) => {
    const p = document.getElementById('mesto');
    return p.getContext('2d').getImageData(0, 0, p.width, p.height).data.join() !== puvodni;
  }, stoji.data.join());
  await stranka.locator('#stop').click();
  await stranka.waitForSelector('body[data-bezi="0"]', { timeout: 5000 });
  await kontext.close();
});

test('a saved project holds vokin-run\'s bytes and runs the same after a reload', async () => {
  const { kontext, stranka } = await novaStranka();
  const uceni = ['pochop čtverec', 'opakuj 4', 'krok', 'vlevo vbok', 'konec', 'poloz', 'konec'];
  await napis(stranka, uceni);
  await stranka.keyboard.press('Shift+F2');
  const jmeno = stranka.locator('#dialog-obsah input');
  assert.equal(await jmeno.inputValue(), 'Prog1');
  const [stazeni] = await Promise.all([stranka.waitForEvent('download'), jmeno.press('Enter')]);
  assert.equal(stazeni.suggestedFilename(), 'Prog1.vok');
  const bajty = fs.readFileSync(await stazeni.path());
  assert.deepEqual(bajty, nativne(uceni).projekt);

  // Saved: nothing to offer back after the reload.
  await stranka.reload();
  await stranka.waitForSelector('body[data-pripraveno="1"]');
  assert.equal(await stranka.locator('#dialog').evaluate((d) => d.open), false);
  assert.deepEqual(await nactiSoubor(stranka, 'Projekt', 'Prog1.vok', bajty), []);
  await napis(stranka, ['čtverec']);
  assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, nativne([...uceni, 'čtverec']).png));
  await kontext.close();
});

test('a damaged file gets vokin-run\'s message and changes nothing', async () => {
  const { kontext, stranka } = await novaStranka();
  await napis(stranka, ['pochop tam', 'krok', 'konec', 'poloz']);
  const predtim = { pamet: await stranka.locator('#pamet').textContent(), mesto: await pixely(stranka) };
  for (const [nabidka, jmeno, bajty, volba] of [
    ['Projekt', 'zly.vok', '1\r\nKROK\r\nbez oddelovace\r\n', '-p'],
    ['Město', 'orezane.mes', '3\r\n2\r\nz1\r\n  9\r\n1\r\n2\r\n4\r\n', '-c'],
  ]) {
    const zpravy = await nactiSoubor(stranka, nabidka, jmeno, bajty);
    assert.deepEqual(zpravy, nativne([], [volba, jmeno], { [jmeno]: bajty }).zpravy);
    assert.equal(await stranka.locator('#pamet').textContent(), predtim.pamet);
    assert.deepEqual(await pixely(stranka), predtim.mesto);
  }
  await kontext.close();
});

test('work of a tab closed during a run is offered back, and can be refused', async () => {
  const kontext = await prohlizec.newContext();
  let stranka = await otevri(kontext);
  await napis(stranka, ['pochop tocit', 'dokud neni znacka', 'vlevo vbok', 'konec', 'konec']);
  await stranka.locator('[data-posun="2"]').click();
  await stranka.locator('#radek').fill('tocit');
  await stranka.locator('#radek').press('Enter');
  await stranka.locator('#pauza').click();
  await stranka.waitForTimeout(500);
  const predtim = { pamet: await stranka.locator('#pamet').textContent(), mesto: await pixely(stranka) };
  await stranka.close({ runBeforeUnload: false });

  stranka = await otevri(kontext);
  await stranka.waitForFunction(() => document.getElementById('dialog').open);
  assert.match(await stranka.locator('#dialog-obsah').textContent(), /TOCIT/);
  await stranka.locator('#dialog-tlacitka button', { hasText: 'Ano' }).click();
  await stranka.waitForSelector('body[data-bezi="0"]');
  assert.equal(await stranka.locator('#pamet').textContent(), predtim.pamet);
  assert.deepEqual(await pixely(stranka), predtim.mesto);
  await stranka.close({ runBeforeUnload: false });

  stranka = await otevri(kontext);
  await stranka.waitForFunction(() => document.getElementById('dialog').open);
  await stranka.locator('#dialog-tlacitka button', { hasText: 'Ne' }).click();
  await stranka.reload();
  await stranka.waitForSelector('body[data-pripraveno="1"]');
  assert.equal(await stranka.locator('#dialog').evaluate((d) => d.open), false);
  await kontext.close();
});

test('a task of the collection prepared and solved reaches its target city', async () => {
  const { kontext, stranka } = await novaStranka();
  await menu(stranka, 'Nápověda', 'Sbírka úloh');
  const seznam = stranka.locator('#sbirka select');
  assert.equal(await seznam.locator('option').first().textContent(), '1 První kroky');
  assert.match(await stranka.locator('#sbirka pre').textContent(), /TRI KROKY/);
  await stranka.locator('#dialog-tlacitka button', { hasText: 'Připravit nový projekt' }).click();
  const zpravy = [];
  await odpovidej(stranka, {}, zpravy);
  // Nothing unsaved on a fresh page: nothing to ask.
  assert.deepEqual(zpravy, []);
  const mesto = nativne([], ['-c', path.join(DATA, 'ulohy/01-prvni-kroky.mes')]);
  assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, mesto.png));

  await napis(stranka, ['pochop tri kroky', 'krok', 'krok', 'krok', 'poloz', 'konec', 'tri kroky']);
  const cil = nativne([], ['-c', path.join(DATA, 'ulohy/01-prvni-kroky-cil.mes')]);
  assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, cil.png));
  await kontext.close();
});

test('the folder works from a static web server too', async () => {
  const TYPY = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };
  const server = http.createServer((pozadavek, odpoved) => {
    const soubor = path.join(SLOZKA, path.normalize(decodeURIComponent(new URL(pozadavek.url, 'http://x').pathname)));
    fs.readFile(soubor, (chyba, obsah) => {
      odpoved.writeHead(chyba ? 404 : 200, { 'Content-Type': TYPY[path.extname(soubor)] || 'application/octet-stream' });
      odpoved.end(chyba ? '' : obsah);
    });
  });
  await new Promise((hotovo) => server.listen(0, '127.0.0.1', hotovo));
  try {
    const kontext = await prohlizec.newContext();
    const stranka = await otevri(kontext, `http://127.0.0.1:${server.address().port}/index.html`);
    await napis(stranka, PRVNI_SEZENI);
    assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, nativne(PRVNI_SEZENI).png));
    await kontext.close();
  } finally {
    server.close();
  }
});

test('leaving with unsaved work asks the browser\'s own question', async () => {
  const { kontext, stranka } = await novaStranka();
  const otazky = [];
  stranka.on('dialog', (d) => { otazky.push(d.type()); d.dismiss(); });
  await napis(stranka, ['pochop tam', 'krok', 'konec']);
  // A page asks only after the pupil has acted in it.
  await stranka.locator('#radek').click();
  await stranka.close({ runBeforeUnload: true });
  await stranka.waitForTimeout(500);
  assert.deepEqual(otazky, ['beforeunload']);
  await kontext.close();
});

test('the palette in keyboard mode takes arrows, digits and Enter; Ctrl+F8 clears the marks', async () => {
  const { kontext, stranka } = await novaStranka();
  await stranka.locator('#klavesnice').check();
  for (const klavesa of ['ArrowUp', '3', 'ArrowRight', 'Enter']) await stranka.keyboard.press(klavesa);
  // Moved north without turning, three marks, one field east, nine marks there.
  const radky = Array(10).fill('          ');
  radky[8] = '39        ';
  const mesto = ['10', '10', ...radky, '2', '9', '1'].join('\r\n') + '\r\n';
  const ocekavane = nativne([], ['-c', 'm.mes'], { 'm.mes': mesto });
  assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, ocekavane.png));
  // Město › Zničit značky by its desktop shortcut.
  await stranka.keyboard.press('Control+F8');
  const bezZnacek = nativne([], ['-c', 'm.mes'], { 'm.mes': mesto.replace('39        ', '          ') });
  assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, bezZnacek.png));
  await kontext.close();
});
