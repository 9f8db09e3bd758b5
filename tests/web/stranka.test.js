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

const { spustProhlizec, otevri, napis, odpovidej, pixely, pixelyPng, nativne, menu, nactiSoubor, upustSoubor, SLOZKA } =
  require('./prohlizec.js');

const DATA = path.join(__dirname, '../../data');

// An endless loop of turns, and a line that starts a run and waits until it runs.
const TOCIT = ['pochop tocit', 'dokud neni znacka', 'vlevo vbok', 'konec', 'konec'];
async function spust(stranka, radek) {
  await stranka.locator('#radek').fill(radek);
  await stranka.locator('#radek').press('Enter');
  await stranka.waitForSelector('body[data-bezi="1"]');
}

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
  // A tablet's keyboard neither capitalises, corrects nor marks the typed words.
  for (const [jmeno, hodnota] of [['autocapitalize', 'off'], ['autocorrect', 'off'], ['spellcheck', 'false']]) {
    assert.equal(await stranka.locator('#radek').getAttribute(jmeno), hodnota);
  }
  const zpravy = await napis(stranka, PRVNI_SEZENI);
  assert.deepEqual(zpravy, []);
  const ocekavane = nativne(PRVNI_SEZENI);
  assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, ocekavane.png));
  assert.match(await stranka.locator('#seznam').textContent(), /^TANEC$/m);
  await kontext.close();
});

// The terminal-tool scenarios' typed lines (tests/cli/scenare.sh), each with
// its answers to the dialogs, and a few more: typed into the page they give
// the same boxes and city as vokin-run. Lines that need files, limits or
// shell quoting the page has no use for are left to the native tests.
function scenareTerminalu() {
  const text = fs.readFileSync(path.join(__dirname, '../cli/scenare.sh'), 'utf8').replace(/\\\n\s*/g, '');
  const scenare = new Map();
  for (const [, radek] of text.matchAll(/^\s*spust (.*)$/gm)) {
    if (/[$<]/.test(radek)) continue;
    const slova = [...radek.matchAll(/"([^"]*)"|(\S+)/g)].map((m) => m[1] ?? m[2]);
    if (slova.some((w) => ['-c', '-p', '--max-actions'].includes(w))) continue;
    const radky = [];
    const volby = [];
    const odpovedi = {};
    for (let i = 0; i < slova.length; i++) {
      const [volba, hodnota] = [slova[i], slova[i + 1]];
      if (volba === '-e') radky.push(hodnota);
      else if (volba === '--answer') odpovedi.ano = hodnota === 'yes';
      else if (volba === '--count') odpovedi.pocet = Number(hodnota);
      else if (volba === '--condition') odpovedi.podminka = hodnota.toUpperCase();
      else continue;
      if (volba !== '-e') volby.push(volba, hodnota);
      i++;
    }
    if (radky.length) scenare.set(radky.join(' | '), { nazev: radky.join(' | '), radky, odpovedi, volby });
  }
  return [...scenare.values()];
}
const SCENARE = [
  ...scenareTerminalu(),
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
  await napis(stranka, TOCIT);
  await spust(stranka, 'tocit');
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

test('a loop without actions leaves the page answering: its timers fire, pause holds it, stop ends it', async () => {
  const { kontext, stranka } = await novaStranka();
  // The loop's body only tests a condition: no action ever paces it.
  await napis(stranka, ['pochop cekat', 'dokud neni znacka', 'kdyz je zed', 'konec', 'konec', 'konec', 'konec']);
  // In the page itself, so that the browser's own tasks are what is timed.
  const spustVStrance = () => stranka.evaluate(() => {
    document.getElementById('radek').value = 'CEKAT';
    document.getElementById('radek').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    window.zacatekBehu = performance.now();
  });
  // Stop pressed: how soon the run ended, and whether a box came instead.
  const zastavVStrance = () => stranka.evaluate(async () => {
    const t = performance.now();
    document.getElementById('stop').click();
    while (document.body.dataset.bezi !== '0' && !document.getElementById('dialog').open) {
      await new Promise((r) => setTimeout(r, 0));
    }
    return { stop: performance.now() - t, box: document.getElementById('dialog').open };
  });
  await spustVStrance();
  // Bounds generous for a loaded machine; the figures are a few milliseconds.
  const casovac = await stranka.evaluate(() => new Promise((hotovo) => {
    const t = performance.now();
    setTimeout(() => hotovo({ pozde: performance.now() - t - 50, bezi: document.body.dataset.bezi }), 50);
  }));
  assert.equal(casovac.bezi, '1');
  assert.ok(casovac.pozde < 1000, `the page's timer came ${casovac.pozde} ms late`);
  // Paused, the loop is held past the 2 s after which it would be reported frozen.
  await stranka.locator('#pauza').click();
  await stranka.waitForTimeout(2500);
  assert.equal(await stranka.locator('#dialog').evaluate((d) => d.open), false);
  assert.equal(await stranka.evaluate(() => document.body.dataset.bezi), '1');
  const drzeny = await zastavVStrance();
  assert.equal(drzeny.box, false);
  assert.ok(drzeny.stop < 1000, `stop ended the paused loop after ${drzeny.stop} ms`);

  // Running, stop ends it just as soon.
  await spustVStrance();
  await stranka.waitForTimeout(300);
  const odezva = await zastavVStrance();
  assert.equal(odezva.box, false);
  assert.ok(odezva.stop < 1000, `stop ended the loop after ${odezva.stop} ms`);

  // Left alone, it is reported frozen, as on the desktop only after 2 s.
  await spustVStrance();
  await stranka.waitForFunction(() => document.getElementById('dialog').open, null, { timeout: 30000 });
  const doba = await stranka.evaluate(() => performance.now() - window.zacatekBehu);
  assert.equal(await stranka.locator('#dialog-obsah').textContent(), 'Zamrzl!');
  assert.ok(doba >= 2000, `reported frozen after ${doba} ms`);
  await stranka.locator('#dialog-tlacitka button').click();
  await stranka.waitForSelector('body[data-bezi="0"]');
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

test('a damaged file, opened or dropped, gets vokin-run\'s message and changes nothing', async () => {
  const { kontext, stranka } = await novaStranka();
  await napis(stranka, ['pochop tam', 'krok', 'konec', 'poloz']);
  const predtim = { pamet: await stranka.locator('#pamet').textContent(), mesto: await pixely(stranka) };
  const otevrit = (nabidka) => (jmeno, bajty) => nactiSoubor(stranka, nabidka, jmeno, bajty);
  const upustit = (jmeno, bajty) => upustSoubor(stranka, jmeno, bajty);
  const ZLY = ['zly.vok', '1\r\nKROK\r\nbez oddelovace\r\n', '-p'];
  const OREZANE = ['orezane.mes', '3\r\n2\r\nz1\r\n  9\r\n1\r\n2\r\n4\r\n', '-c'];
  for (const [nacti, [jmeno, bajty, volba]] of [[otevrit('Projekt'), ZLY], [otevrit('Město'), OREZANE],
    [upustit, ZLY], [upustit, OREZANE]]) {
    const zpravy = await nacti(jmeno, bajty);
    assert.deepEqual(zpravy, nativne([], [volba, jmeno], { [jmeno]: bajty }).zpravy);
    assert.equal(await stranka.locator('#pamet').textContent(), predtim.pamet);
    assert.deepEqual(await pixely(stranka), predtim.mesto);
  }
  await kontext.close();
});

test('work of a tab closed during a run is offered back, and can be refused', async () => {
  const kontext = await prohlizec.newContext();
  let stranka = await otevri(kontext);
  await napis(stranka, TOCIT);
  await stranka.locator('[data-posun="2"]').click();
  await spust(stranka, 'tocit');
  await stranka.locator('#pauza').click();
  await stranka.waitForTimeout(500);
  const predtim = { pamet: await stranka.locator('#pamet').textContent(), mesto: await pixely(stranka) };
  await stranka.close({ runBeforeUnload: false });

  // A tab closed while the offer waits for an answer loses nothing either.
  stranka = await otevri(kontext);
  await stranka.waitForFunction(() => document.getElementById('dialog').open);
  await stranka.waitForTimeout(500);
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

test('the way back shows the run stopped at each step, with its line marked; Teď returns', async () => {
  const { kontext, stranka } = await novaStranka();
  await napis(stranka, ['pochop tam', 'krok', 'krok', 'poloz', 'konec', 'tam']);
  const pamet = stranka.locator('#pamet .bezi');
  // A step back by the on-screen button, then by the keys of the city.
  for (const [pohyb, kroku, radky, radek] of [
    [() => stranka.locator('[data-historie="-1"]').click(), 2, ['krok', 'krok'], '  KROK'],
    [() => stranka.locator('#mesto').press('Home'), 0, [], null],
    [() => stranka.locator('#mesto').press('ArrowRight'), 1, ['krok'], '  KROK'],
  ]) {
    await pohyb();
    assert.equal(await stranka.locator('#minulost').textContent(), `krok ${kroku} z 3`);
    assert.equal(await stranka.locator('#titulek').textContent(), `Město – zpět: krok ${kroku} z 3`);
    assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, nativne(radky).png));
    if (radek) assert.equal(await pamet.textContent(), radek + '\n');
  }
  await stranka.locator('#pritomnost').click();
  assert.equal(await stranka.locator('#minulost').textContent(), '');
  assert.deepEqual(await pixely(stranka), await pixelyPng(stranka, nativne(['krok', 'krok', 'poloz']).png));
  await kontext.close();
});

test('F8 and the Krok button take one action of a paused run, which stays paused', async () => {
  const { kontext, stranka } = await novaStranka();
  await napis(stranka, TOCIT);
  await stranka.locator('#rychlost').fill('1');
  await spust(stranka, 'tocit');
  await stranka.locator('#pauza').click();
  await stranka.waitForSelector('#krok:not([disabled])');
  // The action whose wait the pause came in still ends it; then all stands.
  for (let stoji = null; ;) {
    await stranka.waitForTimeout(300);
    const ted = await pixely(stranka);
    if (stoji && ted.data.join() === stoji.data.join()) break;
    stoji = ted;
  }
  assert.equal(await stranka.locator('#pamet .bezi').textContent(), '    VLEVO VBOK\n');
  for (const krok of [() => stranka.keyboard.press('F8'), () => stranka.locator('#krok').click()]) {
    const predtim = await pixely(stranka);
    await krok();
    // One turn is a quarter turn: the canvas changes once and then stands.
    await stranka.waitForFunction((puvodni) => {
      const p = document.getElementById('mesto');
      return p.getContext('2d').getImageData(0, 0, p.width, p.height).data.join() !== puvodni;
    }, predtim.data.join());
    const po = await pixely(stranka);
    await stranka.waitForTimeout(300);
    assert.deepEqual(await pixely(stranka), po);
    assert.equal(await stranka.locator('#pauza').getAttribute('aria-pressed'), 'true');
  }
  await stranka.locator('#stop').click();
  await stranka.waitForSelector('body[data-bezi="0"]', { timeout: 5000 });
  await kontext.close();
});

test('keyboard mode\'s keys on screen edit during a run, and a box they raise waits inside it', async () => {
  const { kontext, stranka } = await novaStranka();
  await napis(stranka, TOCIT);
  await stranka.locator('#klavesnice').check();
  await stranka.locator('#klavesy [data-klavesa="ArrowUp"]').click();
  await spust(stranka, 'tocit');
  assert.equal(await stranka.locator('.upravy button').first().isDisabled(), true);
  await stranka.locator('#pauza').click();
  // Nine marks, then one more: the core's error box, answered inside the run.
  await stranka.locator('#klavesy [data-klavesa="Enter"]').click();
  await stranka.locator('#klavesy [data-klavesa="1"]').click();
  await stranka.waitForFunction(() => document.getElementById('dialog').open);
  const chyba = { druh: await stranka.locator('#dialog-obsah').getAttribute('class'),
    text: await stranka.locator('#dialog-obsah').textContent() };
  await stranka.locator('#dialog-tlacitka button').click();
  await stranka.locator('#stop').click();
  await stranka.waitForSelector('body[data-bezi="0"]', { timeout: 5000 });
  assert.equal(chyba.druh, 'chyba');
  assert.equal(chyba.text, 'Kritická chyba: Nemohu položit značku - pole je plné!');
  // The city as saved: one field north of the start, nine marks there, not ten.
  await stranka.keyboard.press('Control+F2');
  const [stazeni] = await Promise.all([stranka.waitForEvent('download'),
    stranka.locator('#dialog-obsah input').press('Enter')]);
  const mesto = fs.readFileSync(await stazeni.path(), 'latin1').split('\r\n');
  assert.equal(mesto[2 + 8][0], '9');
  assert.deepEqual(mesto.slice(12, 14), ['1', '9']);
  await kontext.close();
});

test('the work kept in the browser goes to a file and comes back as kept work elsewhere', async () => {
  const uceni = ['pochop tam', 'krok', 'poloz', 'konec', 'tam'];
  const { kontext, stranka } = await novaStranka();
  await napis(stranka, uceni);
  const [stazeni] = await Promise.all([stranka.waitForEvent('download'), menu(stranka, 'Projekt', 'Práci z prohlížeče do souboru')]);
  assert.match(stazeni.suggestedFilename(), /^Prace-\d{4}-\d\d-\d\d\.vok$/);
  const bajty = fs.readFileSync(await stazeni.path());
  assert.deepEqual(bajty, nativne(uceni).projekt);
  await kontext.close();

  // At home: a fresh browser, the file imported, kept and offered after a reload.
  const doma = await prohlizec.newContext();
  let jinde = await otevri(doma);
  const [vyber] = await Promise.all([jinde.waitForEvent('filechooser'), menu(jinde, 'Projekt', 'Práci ze souboru do prohlížeče')]);
  await vyber.setFiles({ name: 'Prace.vok', mimeType: 'application/octet-stream', buffer: bajty });
  await jinde.waitForFunction(() => document.getElementById('seznam').textContent.includes('TAM'));
  assert.deepEqual(await pixely(jinde), await pixelyPng(jinde, nativne(uceni).png));
  await jinde.close({ runBeforeUnload: false });
  jinde = await otevri(doma);
  await jinde.waitForFunction(() => document.getElementById('dialog').open);
  assert.match(await jinde.locator('#dialog-obsah').textContent(), /TAM/);
  await doma.close();
});

test('a question answered by Enter is answered Ne', async () => {
  const { kontext, stranka } = await novaStranka();
  await napis(stranka, ['pochop x', 'konec']);
  await stranka.locator('#radek').fill('chyba');
  await stranka.locator('#radek').press('Enter');
  await stranka.waitForFunction(() => document.getElementById('dialog').open);
  await stranka.keyboard.press('Enter');
  await stranka.waitForSelector('body[data-bezi="0"]');
  assert.match(await stranka.locator('#seznam').textContent(), /^X$/m);
  await kontext.close();
});
