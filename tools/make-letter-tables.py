#!/usr/bin/env python3
"""Writes platform/LetterTables.cpp: what the code page layer needs to know of Unicode to put a
text into the Windows ANSI bytes the records hold.

- The combining marks (general category M), as ranges: a mark belongs to the letter before it.
- The ANSI letters that are a base letter with one mark, sorted by base and mark.
- For each letter outside the code page whose base letter is in it: the base letter and, for a
  letter that decomposes canonically, how many marks it carries and the first of them, so that
  a base letter and one mark that make an ANSI letter together (Angstrom sign = A + ring) are
  that letter. Letters that are a base letter only by likeness (L with stroke, dotless i) carry
  no marks of their own and are marked as such.

Run it with the Python of the machine (its unicodedata module) and check the result in:
    tools/make-letter-tables.py > platform/LetterTables.cpp
"""

import re
import sys
import unicodedata

ANSI_HIGH = [0x20AC, None, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
             0x2039, 0x0152, None, 0x017D, None, None, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
             0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, None, 0x017E, 0x0178]


def in_ansi(cp):
    return cp < 0x80 or 0xA0 <= cp <= 0xFF or cp in ANSI_HIGH


def full_decomposition(cp):
    d = unicodedata.decomposition(chr(cp))
    if not d or d.startswith('<'):
        return [cp]
    parts = [int(x, 16) for x in d.split()]
    return full_decomposition(parts[0]) + [m for p in parts[1:] for m in full_decomposition(p)]


LIKENESS = re.compile(r'^LATIN (CAPITAL|SMALL) LETTER ([A-Z])( WITH .*)?$')


def likeness_base(cp):
    name = unicodedata.name(chr(cp), '')
    if name in ('LATIN SMALL LETTER DOTLESS I', 'LATIN CAPITAL LETTER I WITH DOT ABOVE'):
        return ord('i') if 'SMALL' in name else ord('I')
    m = LIKENESS.match(name)
    # A capital with a small letter after it (Dz, Lj) is two letters, not one with a mark.
    if not m or not m.group(3) or 'WITH SMALL LETTER' in name:
        return None
    letter = m.group(2)
    return ord(letter if m.group(1) == 'CAPITAL' else letter.lower())


def main():
    marks = []
    for cp in range(0x110000):
        if unicodedata.category(chr(cp)).startswith('M'):
            if marks and marks[-1][1] == cp - 1:
                marks[-1][1] = cp
            else:
                marks.append([cp, cp])

    letters = []
    for cp in range(0x80, 0x30000):
        if in_ansi(cp) or unicodedata.category(chr(cp)) == 'Cn':
            continue
        d = full_decomposition(cp)
        if len(d) > 1 or d[0] != cp:
            if in_ansi(d[0]) and all(unicodedata.category(chr(m)).startswith('M') for m in d[1:]):
                letters.append((cp, d[0], len(d) - 1, d[1] if len(d) > 1 else 0))
            continue
        base = likeness_base(cp)
        if base is not None:
            letters.append((cp, base, 0xFF, 0))

    # The ANSI letters that are a base letter and one mark: what such a pair composes to.
    composed = []
    for byte in range(0x80, 0x100):
        cp = ANSI_HIGH[byte - 0x80] if byte < 0xA0 else byte
        if cp is None:
            continue
        d = full_decomposition(cp)
        if len(d) == 2:
            composed.append((d[0], d[1], byte))
    composed.sort()

    out = sys.stdout
    out.write('// Written by tools/make-letter-tables.py from the Unicode data of version %s; not to be\n'
              '// edited by hand.\n\n' % unicodedata.unidata_version)
    out.write('#include "platform/LetterTables.h"\n\nnamespace talvikko::letters {\nnamespace {\n\n')
    out.write('constexpr MarkRange kMarks[] = {\n')
    for first, last in marks:
        out.write('    {0x%04X, 0x%04X},\n' % (first, last))
    out.write('};\n\n')
    out.write('constexpr Letter kLetterList[] = {\n')
    for cp, base, count, first in letters:
        out.write('    {0x%04X, 0x%04X, 0x%04X, %s},\n' % (cp, base, first, 'kByLikeness' if count == 0xFF else count))
    out.write('};\n\n')
    out.write('constexpr AnsiLetter kAnsiLetterList[] = {\n')
    for base, mark, byte in composed:
        out.write('    {0x%04X, 0x%04X, 0x%02X},\n' % (base, mark, byte))
    out.write('};\n\n}  // namespace\n\n')
    out.write('std::span<const MarkRange> CombiningMarks() { return kMarks; }\n')
    out.write('std::span<const Letter> Letters() { return kLetterList; }\n')
    out.write('std::span<const AnsiLetter> AnsiLetters() { return kAnsiLetterList; }\n\n')
    out.write('}  // namespace talvikko::letters\n')

main()
