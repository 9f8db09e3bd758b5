// The page of the browser edition: shows the core's state and forwards the
// pupil's actions. Everything the language decides happens in the core
// (vokin-jadro.js); this file draws, asks and keeps the work.
'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const NAZEV = 'Vokin 98';
  const KLIC_ZALOHY = 'vokin:' + location.pathname;
  const DRUHY = ['chyba', 'varovani', 'potvrzeni', 'informace'];
  const OTEVRENI = { 'nacist-projekt': 'projekt', 'nacist-mesto': 'mesto', 'importovat-praci': 'prace' };
  const PRIKAZY = { 'novy-projekt': 0, 'nove-mesto': 1, 'znicit-zdi': 2, 'znicit-znacky': 3, fixovat: 4, obnovit: 5 };

  let jadro = null;
  // One call into the core that may wait at a time (Asyncify allows no second).
  let zaneprazdneno = false;
  // Work brought back from the browser's storage counts as unsaved until a project save.
  let obnovenaPrace = false;
  const jmena = { projekt: 'Prog1', mesto: 'Mesto1' };

  // Calls that never wait go to the export itself: while a run waits, ccall
  // would hand back a promise of the run's end instead of the answer.
  function c(jmeno, ...argumenty) {
    const uvolnit = [];
    const vstup = argumenty.map((a) => {
      if (typeof a !== 'string') return a;
      const delka = jadro.lengthBytesUTF8(a) + 1;
      const misto = jadro._malloc(delka);
      jadro.stringToUTF8(a, misto, delka);
      uvolnit.push(misto);
      return misto;
    });
    try {
      return jadro['_' + jmeno](...vstup);
    } finally {
      uvolnit.forEach((misto) => jadro._free(misto));
    }
  }
  const text = (jmeno, ...argumenty) => jadro.UTF8ToString(c(jmeno, ...argumenty));
  function typ(hodnota) { return typeof hodnota === 'string' ? 'string' : 'number'; }

  async function cekajici(jmeno, ...argumenty) {
    if (zaneprazdneno) return null;
    zaneprazdneno = true;
    obnovStav();
    try {
      return await jadro.ccall(jmeno, 'number', argumenty.map(typ), argumenty, { async: true });
    } finally {
      zaneprazdneno = false;
      obnovStav();
      ulozZalohu();
      vratKlavesnici();
      // Edits pressed as the run ended, which it had no turn left to apply.
      if (frontaUprav.length) { const u = frontaUprav.shift(); paleta(u >> 4, u & 15); }
    }
  }

  // ---- dialogs drawn in the page, never alert() ----
  const dialog = $('dialog');
  let zavritDialog = null;
  function otevriDialog(titulek, obsah, tlacitka, vychozi, druh = '') {
    return new Promise((hotovo) => {
      $('dialog-titulek').textContent = titulek;
      const misto = $('dialog-obsah');
      misto.className = druh;
      misto.replaceChildren(obsah);
      const rada = $('dialog-tlacitka');
      rada.replaceChildren();
      zavritDialog = (hodnota) => { zavritDialog = null; dialog.close(); hotovo(hodnota); };
      for (const [popis, hodnota] of tlacitka) {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = popis;
        b.addEventListener('click', () => zavritDialog(typeof hodnota === 'function' ? hodnota() : hodnota));
        rada.append(b);
        if (popis === vychozi) b.dataset.vychozi = '1';
      }
      dialog.showModal();
      (misto.querySelector('input, select') || rada.querySelector('[data-vychozi]')).focus();
    });
  }
  // Esc closes as the window manager's close does: the shown choice, No or Storno.
  dialog.addEventListener('cancel', (e) => {
    e.preventDefault();
    const vychozi = $('dialog-tlacitka').querySelector('[data-vychozi]');
    if (vychozi) vychozi.click();
  });
  dialog.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && e.target.tagName !== 'BUTTON') {
      e.preventDefault();
      $('dialog-tlacitka').querySelector('button').click();
    }
  });

  function zprava(druh, anoNe, obsah) {
    const tlacitka = anoNe ? [['Ano', 1], ['Ne', 0]] : [['OK', 1]];
    // Questions that may lose work default to No, so a reflexive Enter loses nothing.
    return otevriDialog(NAZEV, document.createTextNode(obsah), tlacitka, anoNe ? 'Ne' : 'OK', DRUHY[druh]);
  }

  function pocet() {
    const blok = document.createElement('label');
    const popis = document.createElement('span');
    const vstup = Object.assign(document.createElement('input'), { type: 'range', min: 1, max: 99, value: 1 });
    const ukaz = () => { popis.textContent = `OPAKUJ ${vstup.value}x `; };
    vstup.addEventListener('input', ukaz);
    ukaz();
    blok.append(popis, vstup);
    return otevriDialog('Počet opakování', blok, [['OK', () => Number(vstup.value)]], 'OK');
  }

  function podminka(popisek) {
    const blok = document.createElement('label');
    const vyber = Object.assign(document.createElement('select'), { size: 12 });
    for (const p of text('vokin_podminky').split('\n').filter(Boolean)) vyber.add(new Option(p, p));
    vyber.selectedIndex = 0;
    vyber.addEventListener('dblclick', () => $('dialog-tlacitka').querySelector('button').click());
    blok.append(popisek + ' ', vyber);
    return otevriDialog('Výběr podmínky', blok, [['OK', () => vyber.value]], 'OK');
  }

  function jmenoSouboru(titulek, vychozi) {
    const vstup = Object.assign(document.createElement('input'), { type: 'text', value: vychozi, spellcheck: false });
    vstup.setAttribute('aria-label', 'Jméno souboru');
    queueMicrotask(() => vstup.select());
    return otevriDialog(titulek, vstup, [['OK', () => vstup.value.trim()], ['Storno', null]], 'Storno');
  }

  // ---- the browser's turn ----
  // A timer, then a message: the browser runs a message as soon as it can, so
  // on a message alone the page's own timers waited two or three turns; behind
  // a timer every task that came due during the core's work goes first. The
  // run goes on from the message, so its next timer is not a nested one,
  // which the browser would clamp to 4 ms.
  const kanal = new MessageChannel();
  const cekajiciTahy = [];
  kanal.port1.onmessage = () => cekajiciTahy.shift()();
  const dalsiTah = () => kanal.port2.postMessage(0);
  function cekej(ms) {
    return new Promise((dal) => {
      if (ms > 0) { setTimeout(dal, ms); return; }
      cekajiciTahy.push(dal);
      setTimeout(dalsiTah, 0);
    });
  }

  // ---- the city's canvas: the core's pixels as they are ----
  const platno = $('mesto');
  const kresba = platno.getContext('2d');
  let kreslitPozadovano = false;
  let obraz = null;
  function nakresli() {
    kreslitPozadovano = false;
    ukazRadek();
    const sirka = c('vokin_sirka');
    const vyska = c('vokin_vyska');
    if (platno.width !== sirka || platno.height !== vyska) {
      platno.width = sirka;
      platno.height = vyska;
      platno.style.width = sirka * 3 + 'px';
    }
    // One image kept and a word a pixel: a frame of a run costs no garbage.
    if (!obraz || obraz.width !== sirka || obraz.height !== vyska) obraz = kresba.createImageData(sirka, vyska);
    const cil = new Uint32Array(obraz.data.buffer);
    const zacatek = c('vokin_obraz') >>> 2;
    const body = jadro.HEAPU32.subarray(zacatek, zacatek + sirka * vyska);
    for (let i = 0; i < body.length; i++) {
      // 0xFFRRGGBB to the bytes R, G, B, A (little-endian, as every browser's wasm)
      const barva = body[i];
      cil[i] = (barva & 0xff00ff00) | ((barva >>> 16) & 0xff) | ((barva & 0xff) << 16);
    }
    kresba.putImageData(obraz, 0, 0);
  }
  const naplanujKresbu = () => {
    if (!kreslitPozadovano) { kreslitPozadovano = true; requestAnimationFrame(nakresli); }
  };
  function zmena(co) {
    ulozZalohu();
    if (co === 'mesto') {
      naplanujKresbu();
    } else if (co === 'pamet') {
      // One element a line, so the running line can be marked.
      const pamet = $('pamet');
      pamet.replaceChildren(...text('vokin_pamet').split('\n').slice(0, -1)
        .map((r) => Object.assign(document.createElement('span'), { textContent: r + '\n' })));
      oznacenyRadek = null;
      $('seznam').textContent = text('vokin_seznam');
      pamet.scrollTop = pamet.scrollHeight;
    } else {
      obnovStav();
    }
  }

  // ---- the running line in program memory, marked on the next frame ----
  let bezici = -1;
  let oznacenyRadek = null;
  function oznacRadek(i) { bezici = i; naplanujKresbu(); }
  function ukazRadek() {
    const novy = $('pamet').children[bezici] || null;
    if (novy === oznacenyRadek) return;
    if (oznacenyRadek) oznacenyRadek.classList.remove('bezi');
    oznacenyRadek = novy;
    if (!novy) return;
    novy.classList.add('bezi');
    const pamet = $('pamet');
    if (novy.offsetTop < pamet.scrollTop || novy.offsetTop + novy.offsetHeight > pamet.scrollTop + pamet.clientHeight) {
      pamet.scrollTop = novy.offsetTop - pamet.clientHeight / 2;
    }
  }

  // ---- what is enabled follows the core's state, in one place ----
  const stav = () => (jadro ? c('vokin_stav') : 0);
  const neulozeno = () => (stav() & 4) !== 0 || obnovenaPrace;
  function obnovStav() {
    const s = stav();
    const bezi = (s & 1) !== 0;
    const zamceno = bezi || zaneprazdneno;
    $('radek').disabled = zamceno;
    for (const b of document.querySelectorAll('#menu button')) b.disabled = zamceno;
    for (const id of ['stop', 'nejrychleji', 'pauza']) $(id).disabled = !bezi;
    // The editing buttons rest during a run; keyboard mode, if left on, goes on.
    for (const b of document.querySelectorAll('.upravy button')) b.disabled = zamceno;
    $('klavesnice').disabled = zamceno;
    $('klavesy').hidden = !$('klavesnice').checked;
    const pozastaveno = bezi && (s & 8) !== 0;
    $('krok').disabled = !pozastaveno;
    // The way back while nothing runs, or while a run stands paused.
    for (const b of document.querySelectorAll('[data-historie]')) b.disabled = bezi ? !pozastaveno : zaneprazdneno;
    const minulost = text('vokin_minulost');
    $('pritomnost').disabled = !minulost;
    $('minulost').textContent = minulost ? `krok ${minulost.replace(' ', ' z ')}` : '';
    $('pauza').setAttribute('aria-pressed', String((s & 8) !== 0));
    $('nejrychleji').setAttribute('aria-pressed', String((s & 16) !== 0));
    $('rychlost').value = c('vokin_rychlost_ted');
    $('rychlost').disabled = (s & 16) !== 0;
    document.body.dataset.bezi = zamceno ? '1' : '0';
  }

  // The keyboard goes back to the command line, or to the palette in keyboard mode.
  function vratKlavesnici() {
    if (dialog.open || zaneprazdneno) return;
    ($('klavesnice').checked ? $('paleta') : $('radek')).focus();
  }

  // ---- the command line ----
  const radek = $('radek');
  radek.addEventListener('input', () => {
    // Capitals as typed, by the core's own rule.
    const { selectionStart: od, selectionEnd: po } = radek;
    const velke = text('vokin_velkymi', radek.value);
    if (velke !== radek.value && velke.length === radek.value.length) {
      radek.value = velke;
      radek.setSelectionRange(od, po);
    }
  });
  radek.addEventListener('keydown', async (e) => {
    if (e.key !== 'Enter' || e.repeat) return;
    e.preventDefault();
    const radka = radek.value;
    radek.value = '';
    const vada = await cekajici('vokin_radek', radka);
    if (vada > 0) await zprava(0, false, 'Řádek nelze zadat: ' + text('vokin_popis_vady', vada) + '.');
  });

  // ---- menus ----
  async function prikaz(akce) {
    for (const d of document.querySelectorAll('#menu details')) d.open = false;
    if (akce in PRIKAZY) {
      const ok = await cekajici('vokin_prikaz', PRIKAZY[akce]);
      if (ok && akce === 'novy-projekt') obnovenaPrace = false;
    } else if (akce === 'sbirka') {
      await sbirka();
    } else if (akce === 'ulozit-projekt' || akce === 'ulozit-mesto') {
      await uloz(akce === 'ulozit-projekt');
    } else if (akce === 'exportovat-praci') {
      exportujPraci();
    } else if (akce in OTEVRENI) {
      const vyber = $('vyber-souboru');
      vyber.accept = OTEVRENI[akce] === 'mesto' ? '.mes,.MES' : '.vok,.VOK';
      vyber.dataset.ucel = OTEVRENI[akce];
      vyber.value = '';
      vyber.click();
    }
    vratKlavesnici();
  }
  for (const b of document.querySelectorAll('[data-akce]')) b.addEventListener('click', () => prikaz(b.dataset.akce));

  // ---- the task collection, bundled and read by the core ----
  async function sbirka() {
    const pocet = await cekajici('vokin_sbirka');
    if (!pocet) return;
    const ulohy = Array.from({ length: pocet }, (_, i) => {
      const [nazev, soubory, ...zadani] = text('vokin_uloha', i).split('\n');
      return { nazev, mesto: soubory[0] === '1', reseni: soubory[1] === '1', zadani: zadani.join('\n') };
    });
    const blok = Object.assign(document.createElement('div'), { id: 'sbirka' });
    const seznam = Object.assign(document.createElement('select'), { size: 12 });
    ulohy.forEach((u, i) => seznam.add(new Option(u.nazev, i)));
    const zadani = document.createElement('pre');
    const volba = (popis, zaskrtnuto) => {
      const pole = Object.assign(document.createElement('input'), { type: 'checkbox', checked: zaskrtnuto });
      const stitek = document.createElement('label');
      stitek.append(pole, ' ' + popis);
      return { pole, stitek };
    };
    const mesto = volba('Načíst město', true);
    const reseni = volba('Načíst vzorové řešení', false);
    const ukaz = () => {
      const u = ulohy[seznam.selectedIndex];
      zadani.textContent = u.zadani;
      mesto.pole.disabled = !u.mesto;
      reseni.pole.disabled = !u.reseni;
    };
    seznam.addEventListener('change', ukaz);
    seznam.selectedIndex = 0;
    ukaz();
    const vpravo = document.createElement('div');
    vpravo.append(zadani, mesto.stitek, document.createElement('br'), reseni.stitek);
    blok.append(seznam, vpravo);
    const vybrana = await otevriDialog('Sbírka úloh', blok,
      [['Připravit nový projekt', () => seznam.selectedIndex], ['Storno', null]], 'Storno');
    if (vybrana === null) return;
    const ok = await cekajici('vokin_priprav', vybrana, !mesto.pole.disabled && mesto.pole.checked ? 1 : 0,
      !reseni.pole.disabled && reseni.pole.checked ? 1 : 0);
    if (ok) obnovenaPrace = false;
  }

  // ---- files: downloaded and opened through the browser, the core's bytes ----
  async function uloz(projekt) {
    if (zaneprazdneno || (stav() & 1)) return;
    const kind = projekt ? 'projekt' : 'mesto';
    const zadano = await jmenoSouboru(projekt ? 'Uložení projektu' : 'Uložení města', jmena[kind]);
    if (!zadano) return;
    const nazev = zadano.includes('.') ? zadano : zadano + (projekt ? '.vok' : '.mes');
    const misto = c('vokin_uloz', projekt ? 1 : 0);
    if (!misto) return;
    const bajty = jadro.HEAPU8.slice(misto, misto + c('vokin_delka'));
    jmena[kind] = zadano;
    if (projekt) obnovenaPrace = false;
    stahni(bajty, nazev);
    obnovStav();
    zapisZalohu();
  }
  function stahni(bajty, nazev) {
    const odkaz = Object.assign(document.createElement('a'), {
      href: URL.createObjectURL(new Blob([bajty], { type: 'application/octet-stream' })), download: nazev });
    document.body.append(odkaz);
    odkaz.click();
    odkaz.remove();
    setTimeout(() => URL.revokeObjectURL(odkaz.href), 60000);
  }

  // The work the browser keeps, carried between school and home as a project
  // file: exporting it is not a save, and imported it is kept work again.
  function exportujPraci() {
    if (zaneprazdneno || (stav() & 1)) return;
    const misto = c('vokin_zaloha');
    const den = new Date().toLocaleDateString('sv-SE');  // YYYY-MM-DD in local time
    stahni(jadro.HEAPU8.slice(misto, misto + c('vokin_delka')), `Prace-${den}.vok`);
  }

  async function nacti(projekt, bajty) {
    const misto = jadro._malloc(Math.max(bajty.length, 1));
    jadro.HEAPU8.set(bajty, misto);
    try {
      const ok = await cekajici('vokin_nacti', projekt ? 1 : 0, misto, bajty.length);
      if (ok && projekt) obnovenaPrace = false;
      return ok;
    } finally {
      jadro._free(misto);
    }
  }
  async function nactiSoubor(soubor, ucel) {
    const projekt = ucel !== 'mesto';
    const ok = await nacti(projekt, new Uint8Array(await soubor.arrayBuffer()));
    if (ucel === 'prace') {
      if (ok) { obnovenaPrace = true; zapisZalohu(); }
    } else {
      jmena[ucel] = soubor.name;
    }
  }
  $('vyber-souboru').addEventListener('change', (e) => {
    const soubor = e.target.files[0];
    if (soubor) nactiSoubor(soubor, e.target.dataset.ucel);
  });
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    const soubor = e.dataTransfer.files[0];
    if (soubor && !zaneprazdneno && !(stav() & 1)) nactiSoubor(soubor, /\.mes$/i.test(soubor.name) ? 'mesto' : 'projekt');
  });

  // ---- the pupil's work kept in the browser after every change ----
  const doTextu = (bajty) => Array.from(bajty, (b) => String.fromCharCode(b)).join('');
  const zTextu = (s) => Uint8Array.from(s, (z) => z.charCodeAt(0));
  let zalohaNaplanovana = false;
  // Until the pupil has answered the offer of the kept work, nothing overwrites it.
  let nabidkaVyrizena = false;
  function ulozZalohu() {
    if (!nabidkaVyrizena || zalohaNaplanovana) return;
    zalohaNaplanovana = true;
    setTimeout(zapisZalohu, 200);
  }
  // At once after a save: a reload right after it must not offer saved work back.
  function zapisZalohu() {
    zalohaNaplanovana = false;
    if (!nabidkaVyrizena) return;
    try {
      if (!neulozeno()) { localStorage.removeItem(KLIC_ZALOHY); return; }
      const misto = c('vokin_zaloha');
      const data = doTextu(jadro.HEAPU8.subarray(misto, misto + c('vokin_delka')));
      const prikazy = text('vokin_seznam').split('\n').filter(Boolean).slice(4);
      localStorage.setItem(KLIC_ZALOHY, JSON.stringify({ cas: Date.now(), prikazy, data }));
    } catch (chyba) {
      console.warn('Práci nelze uložit v prohlížeči:', chyba);
    }
  }
  async function nabidniZalohu() {
    let zaloha = null;
    try { zaloha = JSON.parse(localStorage.getItem(KLIC_ZALOHY)); } catch { zaloha = null; }
    if (!zaloha || typeof zaloha.data !== 'string') return;
    const kdy = new Date(zaloha.cas).toLocaleString('cs-CZ');
    const co = zaloha.prikazy && zaloha.prikazy.length ? 'příkazy ' + zaloha.prikazy.join(', ') : 'žádné nové příkazy';
    const ano = await zprava(2, true,
      `V prohlížeči je uložená neuložená práce z ${kdy} (${co}, město a paměť programu). Obnovit ji?`);
    if (ano && await nacti(true, zTextu(zaloha.data))) {
      obnovenaPrace = true;
    } else if (!ano) {
      localStorage.removeItem(KLIC_ZALOHY);
    }
  }
  window.addEventListener('beforeunload', (e) => {
    if (jadro && neulozeno()) { e.preventDefault(); e.returnValue = ''; }
  });

  // ---- the palette and the run controls ----
  // An edit may raise a box that waits; during a run the run applies it at
  // its next turn (one wait at a time), otherwise it is called at once.
  const frontaUprav = [];
  async function paleta(co, kolik = 0) {
    if (stav() & 1) frontaUprav.push(co * 16 + kolik);
    else await cekajici('vokin_paleta', co, kolik);
  }
  const uprava = () => (frontaUprav.length ? frontaUprav.shift() : -1);
  for (const b of document.querySelectorAll('[data-paleta]')) b.addEventListener('click', () => paleta(Number(b.dataset.paleta)));
  for (const b of document.querySelectorAll('[data-posun]')) b.addEventListener('click', () => paleta(4, Number(b.dataset.posun)));
  $('klavesnice').addEventListener('change', () => { obnovStav(); vratKlavesnici(); });
  $('paleta').tabIndex = -1;
  const KLAVESY_PALETY = { ArrowRight: [4, 1], ArrowUp: [4, 2], ArrowLeft: [4, 3], ArrowDown: [4, 4], ' ': [3, 0], Enter: [2, 0] };
  const klavesaPalety = (klavesa) => KLAVESY_PALETY[klavesa] || (/^[1-9]$/.test(klavesa) ? [5, Number(klavesa)] : null);
  $('paleta').addEventListener('keydown', (e) => {
    if (!$('klavesnice').checked || e.target !== $('paleta') || e.repeat) return;
    const akce = klavesaPalety(e.key);
    if (!akce) return;
    e.preventDefault();
    paleta(...akce);
  });
  // The same keys on screen, for tablets without a keyboard.
  for (const b of document.querySelectorAll('[data-klavesa]')) {
    b.addEventListener('click', () => { paleta(...klavesaPalety(b.dataset.klavesa)); vratKlavesnici(); });
  }

  // ---- the step and the way back through the last run ----
  const KLAVESY_HISTORIE = { ArrowLeft: -1, ArrowRight: 1, PageUp: -10, PageDown: 10, Home: -2147483648, End: 2147483647 };
  const historie = (o) => { c('vokin_historie', o); obnovStav(); };
  for (const b of document.querySelectorAll('[data-historie]')) b.addEventListener('click', () => historie(Number(b.dataset.historie)));
  $('krok').addEventListener('click', () => { c('vokin_krok'); obnovStav(); });
  $('pritomnost').addEventListener('click', () => { c('vokin_pritomnost'); obnovStav(); });
  platno.addEventListener('keydown', (e) => {
    if (!(e.key in KLAVESY_HISTORIE) || e.target !== platno) return;
    e.preventDefault();
    if (!$('cesta-zpet').querySelector('[data-historie]').disabled) historie(KLAVESY_HISTORIE[e.key]);
  });
  $('stop').addEventListener('click', () => c('vokin_stop'));
  $('pauza').addEventListener('click', () => { c('vokin_pauza', (stav() & 8) ? 0 : 1); obnovStav(); });
  $('nejrychleji').addEventListener('click', () => { c('vokin_nejrychlejsi', (stav() & 16) ? 0 : 1); obnovStav(); });
  $('rychlost').addEventListener('input', (e) => c('vokin_rychlost', Number(e.target.value)));

  // The desktop's shortcuts; during a run the menus wait, as on the desktop.
  const ZKRATKY = { 'Shift+F2': 'ulozit-projekt', 'Shift+F3': 'nacist-projekt', 'Ctrl+F2': 'ulozit-mesto',
    'Ctrl+F3': 'nacist-mesto', 'Ctrl+F7': 'znicit-zdi', 'Ctrl+F8': 'znicit-znacky', 'Ctrl+F11': 'fixovat',
    'Ctrl+F12': 'obnovit' };
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F8' && !e.shiftKey && !e.ctrlKey && !e.altKey && !dialog.open) {
      e.preventDefault();
      $('krok').click();
      return;
    }
    const akce = ZKRATKY[(e.shiftKey ? 'Shift+' : e.ctrlKey ? 'Ctrl+' : '') + e.key];
    if (!akce || dialog.open) return;
    e.preventDefault();
    if (!zaneprazdneno && !(stav() & 1)) prikaz(akce);
  });

  // ---- start ----
  VokinJadro({ stranka: { zprava, pocet, podminka, cekej, zmena, radek: oznacRadek, uprava,
    titulek: (t) => { $('titulek').textContent = t; } } })
    .then(async (modul) => {
      jadro = modul;
      c('vokin_start');
      zmena('pamet');
      nakresli();
      obnovStav();
      document.body.dataset.pripraveno = '1';
      await nabidniZalohu();
      nabidkaVyrizena = true;
      zapisZalohu();
      vratKlavesnici();
    });
})();
