// The browser edition's screenshots in docs/screenshots, in headless Chromium
// at a 1366 x 768 laptop's size:
//   scripts/build-web && VOKIN_WEB=build-web/web node scripts/screenshots-web.js
'use strict';
const path = require('node:path');
const { spustProhlizec, otevri, napis, menu } = require('../tests/web/prohlizec.js');

const CIL = path.join(__dirname, '../docs/screenshots');

(async () => {
  const prohlizec = await spustProhlizec();
  const kontext = await prohlizec.newContext({ viewport: { width: 1366, height: 768 } });
  const stranka = await otevri(kontext);
  await napis(stranka, ['pochop tanec', 'opakuj 4', 'krok', 'vlevo vbok', 'konec', 'poloz', 'konec',
    'pochop kolem', 'opakuj 8', 'tanec', 'krok', 'konec', 'konec']);
  await stranka.locator('#rychlost').fill('70');
  await stranka.locator('#radek').fill('kolem');
  await stranka.locator('#radek').press('Enter');
  await stranka.waitForTimeout(1500);
  await stranka.screenshot({ path: path.join(CIL, 'web-beh.png') });
  await stranka.locator('#stop').click();
  await stranka.waitForSelector('body[data-bezi="0"]');

  await napis(stranka, ['pochop x', 'konec']);
  await stranka.locator('#radek').fill('chyba');
  await stranka.locator('#radek').press('Enter');
  await stranka.waitForFunction(() => document.getElementById('dialog').open);
  await stranka.screenshot({ path: path.join(CIL, 'web-otazka.png') });
  await stranka.locator('#dialog-tlacitka button', { hasText: 'Ne' }).click();

  await menu(stranka, 'Nápověda', 'Sbírka úloh');
  await stranka.locator('#sbirka select').selectOption({ index: 3 });
  await stranka.screenshot({ path: path.join(CIL, 'web-sbirka.png') });
  await prohlizec.close();
})();
