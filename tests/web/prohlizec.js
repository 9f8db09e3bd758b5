// The page in Debian's Chromium (headless, no browser download), typed into
// as a pupil types, and the native vokin-run to compare it with.
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const SLOZKA = process.env.VOKIN_WEB;
const RUN = process.env.VOKIN_RUN_NATIVNI;
const ADRESA = pathToFileURL(path.join(SLOZKA, 'index.html')).href;

// Without the background-networking flags Chromium keeps knocking on a closed network.
const VOLBY = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

async function spustProhlizec() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: VOLBY });
}

async function otevri(kontext, adresa = ADRESA) {
  const stranka = await kontext.newPage();
  stranka.chyby = [];
  stranka.on('pageerror', (chyba) => stranka.chyby.push(chyba));
  await stranka.goto(adresa);
  await stranka.waitForSelector('body[data-pripraveno="1"]');
  return stranka;
}

const DRUHY = { chyba: 'error', varovani: 'warning', potvrzeni: 'confirmation', informace: 'information' };

// Answers every box and dialog as vokin-run's options would, and records the
// boxes in vokin-run's form ("KIND: TEXT", a question with " -> yes|no").
async function odpovidej(stranka, odpovedi, zpravy) {
  for (;;) {
    if (stranka.chyby.length) throw stranka.chyby[0];
    // Polled in the page: a box or dialog is open, or the page is idle again.
    const stav = await stranka.waitForFunction(() => {
      if (document.getElementById('dialog').open) return 'dialog';
      return document.body.dataset.bezi === '0' ? 'klid' : null;
    }, null, { polling: 5, timeout: 60000 }).then((h) => h.jsonValue());
    if (stav === 'dialog') {
      const titulek = await stranka.locator('#dialog-titulek').textContent();
      const obsah = stranka.locator('#dialog-obsah');
      if (titulek === 'Počet opakování') {
        await obsah.locator('input').evaluate((v, n) => {
          v.value = n;
          v.dispatchEvent(new Event('input'));
        }, String(odpovedi.pocet ?? 1));
      } else if (titulek === 'Výběr podmínky') {
        await obsah.locator('select').selectOption(odpovedi.podminka ?? 'JE ZED');
      } else {
        const druh = DRUHY[await obsah.getAttribute('class')];
        const otazka = await stranka.locator('#dialog-tlacitka button', { hasText: 'Ano' }).count() > 0;
        const text = await obsah.textContent();
        const ano = odpovedi.ano ?? true;
        zpravy.push(`${druh}: ${text}` + (otazka ? (ano ? ' -> yes' : ' -> no') : ''));
        if (otazka) {
          await stranka.locator('#dialog-tlacitka button', { hasText: ano ? 'Ano' : 'Ne' }).click();
          continue;
        }
      }
      await stranka.locator('#dialog-tlacitka button').first().click();
      continue;
    }
    return;
  }
}

// Types each line and presses Enter; the messages shown, as vokin-run prints them.
async function napis(stranka, radky, odpovedi = {}) {
  const zpravy = [];
  for (const radek of radky) {
    await stranka.locator('#radek').fill(radek);
    await stranka.locator('#radek').press('Enter');
    await odpovidej(stranka, odpovedi, zpravy);
  }
  return zpravy;
}

// The canvas's own pixels (not a screenshot of the scaled element).
function pixely(stranka) {
  return stranka.evaluate(async () => {
    // Drawn on the next frame after the change.
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const p = document.getElementById('mesto');
    return { sirka: p.width, vyska: p.height,
      data: Array.from(p.getContext('2d').getImageData(0, 0, p.width, p.height).data) };
  });
}

// A PNG decoded by the same browser, as pixels.
function pixelyPng(stranka, png) {
  return stranka.evaluate(async (base64) => {
    const obr = new Image();
    obr.src = 'data:image/png;base64,' + base64;
    await obr.decode();
    const p = Object.assign(document.createElement('canvas'), { width: obr.width, height: obr.height });
    const k = p.getContext('2d');
    k.drawImage(obr, 0, 0);
    return { sirka: p.width, vyska: p.height, data: Array.from(k.getImageData(0, 0, p.width, p.height).data) };
  }, png.toString('base64'));
}

// vokin-run with the same lines: its boxes, exit status, the city's PNG and
// the project it saves. soubory are written into its folder first.
function nativne(radky, volby = [], soubory = {}) {
  const slozka = fs.mkdtempSync(path.join(os.tmpdir(), 'vokin-web-'));
  for (const [jmeno, obsah] of Object.entries(soubory)) fs.writeFileSync(path.join(slozka, jmeno), obsah);
  let vystup;
  let kod = 0;
  try {
    vystup = execFileSync(RUN, [...volby, ...radky.flatMap((r) => ['-e', r]), '--png', 'm.png',
      '--save-project', 'p.vok'], { encoding: 'utf8', cwd: slozka });
  } catch (chyba) {
    vystup = chyba.stdout;
    kod = chyba.status;
  }
  const precti = (jmeno) => (fs.existsSync(path.join(slozka, jmeno)) ? fs.readFileSync(path.join(slozka, jmeno)) : null);
  const vysledek = { zpravy: vystup.split('\n').filter(Boolean), kod, png: precti('m.png'), projekt: precti('p.vok') };
  fs.rmSync(slozka, { recursive: true });
  return vysledek;
}

// A menu command of the page ("Projekt", "Načíst…").
async function menu(stranka, nabidka, polozka) {
  const nabidky = stranka.locator('#menu details').filter({ has: stranka.locator('summary', { hasText: nabidka }) });
  await nabidky.locator('summary').click();
  await nabidky.locator('button', { hasText: polozka }).click();
}

// Projekt › Načíst or Město › Načíst with a file of these bytes, through the file picker.
async function nactiSoubor(stranka, nabidka, jmeno, bajty, odpovedi = {}) {
  const [vyber] = await Promise.all([stranka.waitForEvent('filechooser'), menu(stranka, nabidka, 'Načíst')]);
  await vyber.setFiles({ name: jmeno, mimeType: 'application/octet-stream', buffer: Buffer.from(bajty) });
  await stranka.waitForFunction(() => document.body.dataset.bezi === '1' || document.getElementById('dialog').open,
    null, { timeout: 1000 }).catch(() => {});
  const zpravy = [];
  await odpovidej(stranka, odpovedi, zpravy);
  return zpravy;
}

// A file of these bytes dropped on the page.
async function upustSoubor(stranka, jmeno, bajty) {
  await stranka.evaluate(({ jmeno, data }) => {
    const prenos = new DataTransfer();
    prenos.items.add(new File([Uint8Array.from(atob(data), (z) => z.charCodeAt(0))], jmeno));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: prenos, bubbles: true, cancelable: true }));
  }, { jmeno, data: Buffer.from(bajty).toString('base64') });
  await stranka.waitForFunction(() => document.body.dataset.bezi === '1' || document.getElementById('dialog').open,
    null, { timeout: 1000 }).catch(() => {});
  const zpravy = [];
  await odpovidej(stranka, {}, zpravy);
  return zpravy;
}

module.exports = { spustProhlizec, otevri, napis, odpovidej, pixely, pixelyPng, nativne, menu, nactiSoubor, upustSoubor,
  ADRESA, SLOZKA };
