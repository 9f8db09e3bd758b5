// Figures of the browser edition in headless Chromium, from file://: the
// folder's size, the time from opening the page to a usable command line,
// and runs of 9,801 turns (OPAKUJ 99 twice around VLEVO VBOK, as the
// desktop's bench) at speed 100 and in the fastest mode; the longest time
// the page went without a turn; how soon stop ends an endless loop. With
// VOKIN_BENCH_OKNA (the desktop's vokin_bench_beh_okna) the fastest mode's
// 98,010 turns alternate with the desktop's own, on a virtual X screen. With
// VOKIN_WEB_SROVNANI (another build of the folder) they alternate with that
// build's, 7 each, opened in the same browser. Then the browser's turns during
// runs of a few seconds (VOKIN_BENCH_TAHY=only for these alone): how long the
// core held the page at a time, the gaps between the page's own timer tasks
// and between its frames, max and p99, and how soon stop ends the run.
//   VOKIN_WEB=build-web/web VOKIN_BENCH_OKNA=build/bench/vokin_bench_beh_okna node bench/web/stranka.js
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { spustProhlizec, otevri, napis, SLOZKA } = require('../../tests/web/prohlizec.js');

function velikost(slozka) {
  return fs.readdirSync(slozka, { withFileTypes: true }).reduce((soucet, z) => {
    const cesta = path.join(slozka, z.name);
    return soucet + (z.isDirectory() ? velikost(cesta) : fs.statSync(cesta).size);
  }, 0);
}

// Starts a typed line and measures in the page until the run has ended:
// its time and the longest gap between two turns the browser got.
async function beh(stranka, radek, nejrychleji) {
  return stranka.evaluate(async ({ radek, nejrychleji }) => {
    const pole = document.getElementById('radek');
    let posledni = performance.now();
    let nejdelsi = 0;
    let bezi = true;
    const kanal = new MessageChannel();
    kanal.port1.onmessage = () => {
      const ted = performance.now();
      nejdelsi = Math.max(nejdelsi, ted - posledni);
      posledni = ted;
      if (bezi) setTimeout(() => kanal.port2.postMessage(0), 0);
    };
    pole.value = radek;
    const zacatek = performance.now();
    pole.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    if (nejrychleji) document.getElementById('nejrychleji').click();
    kanal.port2.postMessage(0);
    while (document.body.dataset.bezi !== '0') await new Promise((r) => setTimeout(r, 1));
    bezi = false;
    return { cas: performance.now() - zacatek, nejdelsi };
  }, { radek, nejrychleji });
}

// Wraps the page's turn (Module.stranka.cekej) before the page starts: the
// core's stretch is the time from one turn's end to the next turn's request.
function sledujTahy() {
  let jadro;
  window.vokinTahy = { drzeni: [], konecTahu: null };
  Object.defineProperty(window, 'VokinJadro', {
    configurable: true,
    set: (f) => { jadro = f; },
    get: () => jadro && ((volby) => {
      const cekej = volby.stranka.cekej;
      const t = window.vokinTahy;
      volby.stranka.cekej = (ms) => {
        const ted = performance.now();
        if (t.konecTahu !== null) t.drzeni.push([ted, ted - t.konecTahu]);
        return cekej(ms).then(() => { t.konecTahu = performance.now(); });
      };
      return jadro(volby);
    }),
  });
}

// Runs a typed line for trvani ms, then presses stop; measured in the page.
function tahy(stranka, radek, { nejrychleji = false, trvani = 3000 } = {}) {
  return stranka.evaluate(async ({ radek, nejrychleji, trvani }) => {
    const $ = (id) => document.getElementById(id);
    const casy = { casovac: [], snimek: [] };
    let meri = true;
    const tik = () => { casy.casovac.push(performance.now()); if (meri) setTimeout(tik, 0); };
    const snimek = () => { casy.snimek.push(performance.now()); if (meri) requestAnimationFrame(snimek); };
    if (radek) {
      $('radek').value = radek;
      $('radek').dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    }
    if (nejrychleji) $('nejrychleji').click();
    const zacatek = performance.now();
    window.vokinTahy.drzeni = [];
    setTimeout(tik, 0);
    requestAnimationFrame(snimek);
    // A timer of the page, due when the stop is pressed: how late it comes.
    const stop = await new Promise((r) => setTimeout(() => r(performance.now()), trvani));
    const pozde = stop - zacatek - trvani;
    const bezel = !radek || (document.body.dataset.bezi === '1' && !$('dialog').open);
    $('stop').click();
    while (document.body.dataset.bezi !== '0') {
      // A run reported frozen before the stop: its box answered.
      if ($('dialog').open) $('dialog-tlacitka').querySelector('button').click();
      await new Promise((r) => setTimeout(r, 0));
    }
    const konec = performance.now();
    meri = false;
    const rozbor = (m) => {
      m.sort((a, b) => a - b);
      return { max: m[m.length - 1], p99: m[Math.floor(0.99 * (m.length - 1))], p50: m[Math.floor(m.length / 2)],
        n: m.length };
    };
    const mezery = (t) => t.slice(1).map((x, i) => [x, x - t[i]]).filter(([x]) => x <= stop).map(([, d]) => d);
    return { bezel, pozde, stop: konec - stop,
      drzeni: radek && rozbor(window.vokinTahy.drzeni.filter(([x]) => x <= stop).map(([, d]) => d)),
      casovac: rozbor(mezery(casy.casovac)), snimek: rozbor(mezery(casy.snimek)) };
  }, { radek, nejrychleji, trvani });
}

// The machine's share in the gaps: how long the busiest renderer's main thread
// waited for a processor (Linux's schedstat) while it had work, per second.
function casProcesoru() {
  const stav = () => {
    const m = new Map();
    for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
      try {
        if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer')) continue;
        const [bezel, cekal] = fs.readFileSync(`/proc/${pid}/schedstat`, 'utf8').split(' ').map(Number);
        m.set(pid, { bezel, cekal });
      } catch { /* gone meanwhile */ }
    }
    return m;
  };
  const pred = stav();
  const zacatek = process.hrtime.bigint();
  return () => {
    const trvani = Number(process.hrtime.bigint() - zacatek) / 1e9;
    let nej = null;
    for (const [pid, po] of stav()) {
      const p = pred.get(pid);
      if (!p) continue;
      const d = { bezel: po.bezel - p.bezel, cekal: po.cekal - p.cekal };
      if (!nej || d.bezel > nej.bezel) nej = d;
    }
    return nej ? `; renderer on a processor ${(nej.bezel / 1e6 / trvani).toFixed(0)} ms/s, waiting for one ` +
      `${(nej.cekal / 1e6 / trvani).toFixed(0)} ms/s` : '';
  };
}

async function mereniTahu(kontext) {
  const stranka = await otevri(kontext);
  await napis(stranka, ['pochop chodit', 'dokud neni znacka', 'kdyz je zed', 'vlevo vbok', 'konec', 'krok', 'konec',
    'konec', 'konec', 'pochop cekat', 'dokud neni znacka', 'kdyz je zed', 'konec', 'konec', 'konec', 'konec',
    'pochop nic', 'konec', 'pochop volat', 'dokud neni znacka', 'nic', 'konec', 'konec']);
  const f = (r) => `max ${r.max.toFixed(1)} p99 ${r.p99.toFixed(1)} median ${r.p50.toFixed(1)} ms`;
  // The same probes on the idle page: what the browser and the machine give alone.
  for (let i = 0; i < 2; i++) {
    const cpu = casProcesoru();
    const r = await tahy(stranka, null, { trvani: 3000 });
    console.log(`idle page, 3 s: gaps between the page's timer tasks ${f(r.casovac)}, frames ${f(r.snimek)}; ` +
      `its timer due at 3 s ${r.pozde.toFixed(1)} ms late${cpu()}`);
  }
  // A loop without actions is reported frozen after 2 s: it is stopped before.
  for (const [popis, radek, nejrychleji, trvani] of [['walking, fastest mode', 'CHODIT', true, 3000],
    ['walking, speed 100', 'CHODIT', false, 3000], ['loop of a condition only', 'CEKAT', false, 1900],
    ['loop of an empty command\'s calls', 'VOLAT', false, 1900]]) {
    for (let i = 0; i < 3; i++) {
      const cpu = casProcesoru();
      const r = await tahy(stranka, radek, { nejrychleji, trvani });
      console.log(`${popis}, ${trvani / 1000} s: the core's stretches ${f(r.drzeni)} (${r.drzeni.n}); gaps between the page's ` +
        `timer tasks ${f(r.casovac)}, frames ${f(r.snimek)}; its timer due at the stop ${r.pozde.toFixed(1)} ms late; ` +
        `stop ended the run after ${r.stop.toFixed(1)} ms${r.bezel ? '' : ' (the run had ended before the stop)'}${cpu()}`);
    }
  }
  await stranka.close({ runBeforeUnload: false });
}

(async () => {
  if (process.env.VOKIN_BENCH_TAHY === 'only') {
    const prohlizec = await spustProhlizec();
    const kontext = await prohlizec.newContext();
    await kontext.addInitScript(sledujTahy);
    await mereniTahu(kontext);
    await prohlizec.close();
    return;
  }
  console.log(`folder ${SLOZKA}: ${(velikost(SLOZKA) / 1024).toFixed(0)} KiB`);
  const prohlizec = await spustProhlizec();
  const kontext = await prohlizec.newContext();
  const starty = [];
  for (let i = 0; i < 5; i++) {
    const stranka = await otevri(kontext);
    starty.push(await stranka.evaluate(() => performance.now()));
    await stranka.close({ runBeforeUnload: false });
  }
  starty.sort((a, b) => a - b);
  console.log(`opening to a usable command line: median ${starty[2].toFixed(0)} ms (${starty.map((t) => t.toFixed(0)).join(', ')})`);

  const stranka = await otevri(kontext);
  await napis(stranka, ['pochop otoc', 'opakuj 99', 'vlevo vbok', 'konec', 'konec',
    'pochop toceni', 'opakuj 99', 'otoc', 'konec', 'konec']);
  for (const [popis, nejrychleji] of [['speed 100', false], ['fastest mode', true]]) {
    for (let i = 0; i < 3; i++) {
      const { cas, nejdelsi } = await beh(stranka, 'TOCENI', nejrychleji);
      console.log(`${popis}: 9801 turns in ${cas.toFixed(0)} ms, ${(9801 / cas * 1000).toFixed(0)} actions/s, ` +
        `longest gap between turns ${nejdelsi.toFixed(1)} ms`);
    }
  }

  // The desktop's figure: 10 x 99 x 99 turns in the fastest mode, as its bench.
  await napis(stranka, ['pochop dlouhe', 'opakuj 10', 'toceni', 'konec', 'konec']);
  const okna = process.env.VOKIN_BENCH_OKNA;
  for (let i = 0; i < 3; i++) {
    const { cas, nejdelsi } = await beh(stranka, 'DLOUHE', true);
    const stranky = 98010 / cas * 1000;
    let srovnani = '';
    if (okna) {
      const vystup = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', okna, 'rychle'], { encoding: 'utf8' });
      const casy = [...vystup.matchAll(/^fastest mode: ([\d.]+) s/gm)].map((m) => Number(m[1]));
      const plocha = 98010 / Math.min(...casy);
      srovnani = `; the desktop's ${(plocha / 1e6).toFixed(2)} million/s: the page at ${(stranky / plocha).toFixed(2)} x`;
    }
    console.log(`fastest mode, 98010 turns: ${cas.toFixed(0)} ms, ${(stranky / 1e6).toFixed(2)} million actions/s, ` +
      `longest gap ${nejdelsi.toFixed(1)} ms${srovnani}`);
  }

  const jina = process.env.VOKIN_WEB_SROVNANI;
  if (jina) {
    const DLOUHE = ['pochop otoc', 'opakuj 99', 'vlevo vbok', 'konec', 'konec', 'pochop toceni', 'opakuj 99', 'otoc',
      'konec', 'konec', 'pochop dlouhe', 'opakuj 10', 'toceni', 'konec', 'konec'];
    const druha = await otevri(kontext, pathToFileURL(path.join(path.resolve(jina), 'index.html')).href);
    await napis(druha, DLOUHE);
    const casy = { [SLOZKA]: [], [jina]: [] };
    // The second page warmed as the first was by the runs before.
    for (let i = 0; i < 3; i++) await beh(druha, 'DLOUHE', true);
    for (let i = 0; i < 7; i++) {
      casy[SLOZKA].push((await beh(stranka, 'DLOUHE', true)).cas);
      casy[jina].push((await beh(druha, 'DLOUHE', true)).cas);
    }
    for (const [slozka, c] of Object.entries(casy)) {
      c.sort((a, b) => a - b);
      console.log(`${slozka}: 98010 turns in the fastest mode, best ${c[0].toFixed(0)} ms, median ${c[3].toFixed(0)} ms`);
    }
    await druha.close({ runBeforeUnload: false });
  }

  // Stop in an endless loop of turns, and the end of a loop without actions
  // ("Zamrzl!" after a million lines).
  await napis(stranka, ['pochop tocit', 'dokud neni znacka', 'vlevo vbok', 'konec', 'konec',
    'pochop nic', 'dokud neni znacka', 'konec', 'konec']);
  for (let i = 0; i < 3; i++) {
    const odezva = await stranka.evaluate(async () => {
      const pole = document.getElementById('radek');
      pole.value = 'TOCIT';
      pole.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      await new Promise((r) => setTimeout(r, 200));
      const zacatek = performance.now();
      document.getElementById('stop').click();
      while (document.body.dataset.bezi !== '0') await new Promise((r) => setTimeout(r, 0));
      return performance.now() - zacatek;
    });
    console.log(`stop in an endless loop of turns at speed 100: run ended after ${odezva.toFixed(1)} ms`);
  }
  const zamrzl = await stranka.evaluate(async () => {
    const pole = document.getElementById('radek');
    pole.value = 'NIC';
    const zacatek = performance.now();
    pole.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    while (!document.getElementById('dialog').open) await new Promise((r) => setTimeout(r, 0));
    return [performance.now() - zacatek, document.getElementById('dialog-obsah').textContent];
  });
  console.log(`a loop without actions: "${zamrzl[1]}" after ${zamrzl[0].toFixed(0)} ms`);
  await stranka.locator('#dialog-tlacitka button').click();

  const sledovany = await prohlizec.newContext();
  await sledovany.addInitScript(sledujTahy);
  await mereniTahu(sledovany);
  await prohlizec.close();
})();
