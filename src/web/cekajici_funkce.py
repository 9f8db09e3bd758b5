#!/usr/bin/env python3
"""The functions of the page's core that may be on the stack while it waits.

Asyncify instruments only these (ASYNCIFY_ONLY). The core reaches the host
through virtual calls, and Asyncify's own analysis treats every indirect call
as one that may wait, which instruments almost the whole program. Here an
indirect call may wait only if the table holds a function of its type that
may: still safe, since a virtual call can only reach a function of its type.

Reads the core linked without Asyncify (names kept, wasm-dis's text) and the
sources that declare the waiting imports (EM_ASYNC_JS); writes one name a
line, as Asyncify's lists take them.

  cekajici_funkce.py jadro.wasm vystup.txt hostitel_webu.cpp...
"""
import re
import subprocess
import sys

FUNKCE = re.compile(r' \(func \$(\S+)(.*)$')
IMPORT = re.compile(r' \(import "[^"]*" "[^"]*" \(func \$(\S+)')
VOLANI = re.compile(r'\(call \$([^\s)]+)')
NEPRIME = re.compile(r'\(call_indirect \(type \$([^\s)]+)\)')
ODKAZ = re.compile(r'\$([^\s)]+)')


def typ_hlavicky(zbytek):
    """wasm-dis's name of a function's type, from its header line."""
    parametry = re.findall(r'\(param \$\S+ (\w+)\)', zbytek)
    vysledky = re.findall(r'\(result (\w+)\)', zbytek)
    return ('_'.join(parametry) or 'none') + '_=>_' + ('_'.join(vysledky) or 'none')


def rozeber(text):
    """Each defined function: its type, the functions it calls and the types it calls indirectly."""
    funkce, tabulka, aktualni = {}, [], None
    for radek in text.splitlines():
        if IMPORT.match(radek):
            aktualni = None
        elif m := FUNKCE.match(radek):
            aktualni = {'typ': typ_hlavicky(m.group(2)), 'vola': set(), 'neprimo': set()}
            funkce[m.group(1)] = aktualni
        elif radek.startswith(' (elem'):
            tabulka += ODKAZ.findall(radek.split(')', 1)[1])
        elif aktualni is not None:
            aktualni['vola'].update(VOLANI.findall(radek))
            aktualni['neprimo'].update(NEPRIME.findall(radek))
    return funkce, tabulka


def cekajici(funkce, tabulka, importy):
    """The functions from which a waiting import can be reached (a fixed point)."""
    ceka = set(importy)
    while True:
        typy = {funkce[f]['typ'] for f in tabulka if f in ceka and f in funkce}
        nove = {jmeno for jmeno, f in funkce.items()
                if jmeno not in ceka and (f['vola'] & ceka or f['neprimo'] & typy)}
        if not nove:
            return sorted(ceka - set(importy))
        ceka |= nove


def citelne(jmeno):
    # wasm-dis escapes what a name may not hold (\28 for "("); the lists take
    # names as written. A second function of one name gets ".1", which the
    # lists cannot spell (emcc reads "." as a space): "*" covers both.
    jmeno = re.sub(r'\.\d+$', '*', jmeno)
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), jmeno)


def main():
    wasm, vystup, *zdroje = sys.argv[1:]
    importy = set()
    for zdroj in zdroje:
        with open(zdroj, encoding='utf-8') as f:
            importy |= set(re.findall(r'EM_ASYNC_JS\(\s*[^,]+,\s*(\w+)', f.read()))
    text = subprocess.run(['wasm-dis', wasm], check=True, capture_output=True, text=True).stdout
    funkce, tabulka = rozeber(text)
    seznam = cekajici(funkce, tabulka, importy)
    chybi = importy - {v for f in funkce.values() for v in f['vola']}
    if not seznam or chybi:
        sys.exit(f'cekajici_funkce: no caller of {sorted(chybi) or sorted(importy)} in {wasm}')
    with open(vystup, 'w', encoding='utf-8') as f:
        f.writelines(jmeno + '\n' for jmeno in sorted({citelne(j) for j in seznam}))


if __name__ == '__main__':
    main()
