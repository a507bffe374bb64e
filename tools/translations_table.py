#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The unfinished translations as one table, to fill in a text editor or a
spreadsheet, and back into the .ts files.

  tools/translations_table.py todo > todo.tsv
      one row per text that some language lacks: context, English source,
      then one column per language (translations/glyphic_<language>.ts),
      holding what is there already
  tools/translations_table.py fill todo.tsv
      writes every non-empty cell into its .ts as a finished translation

Cells are tab-separated; a line break in a text is written \\n, a carriage
return \\r, a tab \\t, a backslash \\\\. Run tools/translations.sh first (so the
.ts files hold every text of the sources) and tools/translations.sh --check
after.
"""
import glob
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def ts_files():
    files = sorted(glob.glob(os.path.join(ROOT, 'translations', 'glyphic_*.ts')))
    return {os.path.basename(f)[len('glyphic_'):-len('.ts')]: f for f in files}


def text_of(element):
    out = element.text or ''
    for child in element:
        if child.tag == 'byte':
            out += chr(int(child.get('value')[1:], 16))
        out += child.tail or ''
    return out


def set_text(element, text):
    for child in list(element):
        element.remove(child)
    element.text = ''
    last = None
    for ch in text:
        if ord(ch) < 0x20 and ch not in '\n\t':
            last = ET.SubElement(element, 'byte', value='x%x' % ord(ch))
            last.tail = ''
        elif last is None:
            element.text += ch
        else:
            last.tail += ch


def escape(text):
    return text.replace('\\', '\\\\').replace('\r', '\\r').replace('\n', '\\n').replace('\t', '\\t')


def unescape(cell):
    out, i = '', 0
    while i < len(cell):
        if cell[i] == '\\' and i + 1 < len(cell):
            out += {'r': '\r', 'n': '\n', 't': '\t', '\\': '\\'}.get(cell[i + 1], '\\' + cell[i + 1])
            i += 2
        else:
            out += cell[i]
            i += 1
    return out


def messages(tree):
    for context in tree.getroot().iter('context'):
        name = context.find('name').text
        for message in context.iter('message'):
            yield name, text_of(message.find('source')), message


def todo():
    files = ts_files()
    languages = list(files)
    trees = {lang: ET.parse(path) for lang, path in files.items()}
    rows = {}
    for lang in languages:
        for context, source, message in messages(trees[lang]):
            translation = message.find('translation')
            row = rows.setdefault((context, source), {'missing': False})
            row[lang] = text_of(translation)
            if translation.get('type') == 'unfinished' or not row[lang]:
                row['missing'] = True
    print('\t'.join(['context', 'source'] + languages))
    for (context, source), row in rows.items():
        if row['missing']:
            print('\t'.join([context, escape(source)] + [escape(row.get(lang, '')) for lang in languages]))


def fill(table):
    files = ts_files()
    with open(table, encoding='utf-8') as f:
        header = f.readline().rstrip('\n').split('\t')
        languages = header[2:]
        cells = {}
        for line in f:
            parts = line.rstrip('\n').split('\t')
            if len(parts) < 2:
                continue
            context, source = parts[0], unescape(parts[1])
            for lang, cell in zip(languages, parts[2:]):
                if cell:
                    cells[(lang, context, source)] = unescape(cell)
    for lang, path in files.items():
        tree = ET.parse(path)
        changed = 0
        for context, source, message in messages(tree):
            text = cells.get((lang, context, source))
            if text is None:
                continue
            translation = message.find('translation')
            set_text(translation, text)
            translation.attrib.pop('type', None)
            changed += 1
        tree.write(path, encoding='utf-8', xml_declaration=False)
        with open(path, encoding='utf-8') as f:
            body = f.read()
        with open(path, 'w', encoding='utf-8') as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body)
        print(f'{os.path.relpath(path, ROOT)}: {changed} filled')


if __name__ == '__main__':
    if len(sys.argv) == 2 and sys.argv[1] == 'todo':
        todo()
    elif len(sys.argv) == 3 and sys.argv[1] == 'fill':
        fill(sys.argv[2])
    else:
        sys.exit(__doc__)
