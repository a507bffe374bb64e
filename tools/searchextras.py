#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes two files of the Find window's search data from Debian packages,
so that neither the build nor the program needs them:

    tools/searchextras.py [OUTPUT_FOLDER]     (default resources/search)

commonness.txt: how common each character is, as a score from 0 to 255,
for ranking the characters a query finds equally well. The score adds up:
  - the number of languages whose CLDR exemplar sets (main, punctuation,
    numbers; auxiliary at half weight) hold the character or its lower
    case (unicode-cldr-core);
  - being in Windows-1252, and the number of other legacy single-byte
    code pages holding it (Python's codecs, python3);
  - for symbols, punctuation and spaces, the number of East Asian
    double-byte code pages holding them (Python's codecs: Japanese,
    Simplified and Traditional Chinese, Korean), which carry the signs
    people there type every day (★, ※, ○, →) and few rare ones;
  - having a CLDR annotation in English (unicode-cldr-core);
  - the share of its block's characters that languages write or code
    pages hold, and being in the Basic Multilingual Plane (Blocks.txt of
    unicode-data).
Lines: "[blocks]" FIRST LAST SCORE, the score of a character not listed;
"[characters]" HEX[-HEX] SCORE.

markup-names.txt: names that markup languages give characters.
"[html]" HEX <TAB> name|name: the HTML5 named character references
(Python's html.entities, python3), those naming one character.
"[tex]" HEX <TAB> \\name|\\name: the LaTeX commands of python3-pylatexenc's
tables that name one character with a plain command ("\\alpha", "\\times",
"\\textemdash"), not an accent over a letter.

Must run with Debian's own python3, which carries html.entities and sees
python3-pylatexenc: apt-get install --no-install-recommends
unicode-cldr-core unicode-data python3-pylatexenc.
"""

import codecs
import glob
import html.entities
import os
import re
import subprocess
import unicodedata
import sys
import xml.etree.ElementTree as ElementTree

CLDR = "/usr/share/unicode/cldr/common"
UNICODE = "/usr/share/unicode"

# Single-byte code pages still met in files: Windows, DOS, Mac, ISO and KOI.
LEGACY_CODE_PAGES = [
    "cp1250", "cp1251", "cp1253", "cp1254", "cp1255", "cp1256", "cp1257", "cp1258", "cp874",
    "cp437", "cp850", "cp852", "cp866", "mac_roman", "mac_latin2", "koi8_r", "koi8_u",
    "iso8859_2", "iso8859_3", "iso8859_4", "iso8859_5", "iso8859_6", "iso8859_7", "iso8859_8",
    "iso8859_9", "iso8859_10", "iso8859_13", "iso8859_14", "iso8859_15", "iso8859_16",
]

# Double-byte code pages of East Asia: their symbols are those of everyday
# text there.
EAST_ASIAN_CODE_PAGES = ["cp932", "cp936", "cp949", "cp950"]


def package_version(name):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", name], capture_output=True, text=True,
                              check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def unicode_set(text):
    """The single characters of a CLDR UnicodeSet such as "[a-c ß \\u00E9 {ch}]"."""
    text = text.strip()
    if text.startswith("[") and text.endswith("]"):
        text = text[1:-1]
    items = []
    i = 0
    while i < len(text):
        c = text[i]
        if c.isspace():
            i += 1
            continue
        if c == "{":  # a sequence of several characters: not one key
            end = text.find("}", i)
            sequence = text[i + 1:end if end >= 0 else len(text)]
            if len(sequence) == 1:
                items.append(sequence)
            i = end + 1 if end >= 0 else len(text)
            continue
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            if n == "u":
                items.append(chr(int(text[i + 2:i + 6], 16)))
                i += 6
            elif n == "U":
                items.append(chr(int(text[i + 2:i + 10], 16)))
                i += 10
            elif n == "x" and text[i + 2:i + 3] == "{":
                end = text.find("}", i)
                items.append(chr(int(text[i + 3:end], 16)))
                i = end + 1
            else:
                items.append(n)
                i += 2
            continue
        if c == "-" and items and i + 1 < len(text) and not text[i + 1].isspace():
            # a range: the next item is its end
            start = items.pop()
            j = i + 1
            if text[j] == "\\" and text[j + 1] == "u":
                end_char = chr(int(text[j + 2:j + 6], 16))
                i = j + 6
            else:
                end_char = text[j]
                i = j + 1
            items.extend(chr(x) for x in range(ord(start), ord(end_char) + 1))
            continue
        items.append(c)
        i += 1
    return set(items)


def exemplar_weights():
    """Per character, the languages whose exemplar sets hold it (auxiliary half)."""
    languages = {}  # language -> {char: weight}
    for path in sorted(glob.glob(os.path.join(CLDR, "main", "*.xml"))):
        language = os.path.basename(path)[:-4].split("_")[0]
        if language == "root":
            continue
        held = languages.setdefault(language, {})
        try:
            root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError:
            continue
        for element in root.iter("exemplarCharacters"):
            kind = element.get("type", "main")
            if kind == "index" or not element.text:
                continue
            weight = 0.5 if kind == "auxiliary" else 1.0
            for character in unicode_set(element.text):
                for form in {character, character.upper() if len(character.upper()) == 1 else character}:
                    held[form] = max(held.get(form, 0.0), weight)
    weights = {}
    for held in languages.values():
        for character, weight in held.items():
            weights[ord(character)] = weights.get(ord(character), 0.0) + weight
    return weights, len(languages)


def code_page_characters(name):
    characters = set()
    for byte in range(256):
        try:
            text = bytes([byte]).decode(name)
        except UnicodeDecodeError:
            continue
        if len(text) == 1:
            characters.add(ord(text))
    return characters


def double_byte_symbols(name):
    """The symbols, punctuation and spaces of a double-byte code page."""
    characters = set()
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            try:
                text = bytes([lead, trail]).decode(name)
            except UnicodeDecodeError:
                continue
            if len(text) == 1 and unicodedata.category(text)[0] in "SPZ":
                characters.add(ord(text))
    return characters


def annotated_characters():
    characters = set()
    root = ElementTree.parse(os.path.join(CLDR, "annotations", "en.xml")).getroot()
    for element in root.iter("annotation"):
        cp = element.get("cp", "").replace("\ufe0f", "")
        if len(cp) == 1:
            characters.add(ord(cp))
    return characters


def assigned_characters():
    """Code points of UnicodeData.txt, ranges ("<..., First>") filled in."""
    assigned = set()
    first = None
    with open(os.path.join(UNICODE, "UnicodeData.txt"), encoding="utf-8") as data:
        for line in data:
            fields = line.split(";")
            code = int(fields[0], 16)
            if fields[2] in ("Cs", "Co"):
                continue
            if fields[1].endswith(", First>"):
                first = code
            elif fields[1].endswith(", Last>") and first is not None:
                assigned.update(range(first, code + 1))
                first = None
            else:
                assigned.add(code)
    return assigned


def blocks():
    result = []
    with open(os.path.join(UNICODE, "Blocks.txt"), encoding="utf-8") as data:
        for line in data:
            match = re.match(r"^([0-9A-F]+)\.\.([0-9A-F]+);", line)
            if match:
                result.append((int(match.group(1), 16), int(match.group(2), 16)))
    return result


def write_commonness(path):
    weights, language_count = exemplar_weights()
    windows1252 = code_page_characters("cp1252")
    legacy = {}
    for name in LEGACY_CODE_PAGES:
        for character in code_page_characters(name):
            legacy[character] = legacy.get(character, 0) + 1
    east_asian = {}
    for name in EAST_ASIAN_CODE_PAGES:
        for character in double_byte_symbols(name):
            east_asian[character] = east_asian.get(character, 0) + 1
    annotated = annotated_characters()
    assigned = assigned_characters()

    # The character's own points, up to 232 of the 255.
    own = {}
    for character in set(weights) | windows1252 | set(legacy) | set(east_asian) | annotated:
        if character not in assigned:
            continue
        score = min(weights.get(character, 0.0), 60.0) * 1.5  # up to 90
        score += 50 if character in windows1252 else 0
        score += min(legacy.get(character, 0), 10) * 3  # up to 30
        score += east_asian.get(character, 0) * 8  # up to 32
        score += 20 if character in annotated else 0
        own[character] = score

    # A block's points: the share of its characters that languages write
    # or legacy code pages hold (up to 40; annotations count per character
    # only, or the emoji blocks would outweigh the scripts), and 15 more in
    # the Basic Multilingual Plane.
    written = set(c for c, weight in weights.items() if weight > 0) | windows1252 | set(legacy)
    block_scores = []
    for first, last in blocks():
        members = [c for c in range(first, last + 1) if c in assigned]
        if not members:
            continue
        reached = sum(1 for c in members if c in written)
        score = round(40 * reached / len(members)) + (15 if last <= 0xFFFF else 0)
        block_scores.append((first, last, score))

    def block_score(character):
        for first, last, score in block_scores:
            if first <= character <= last:
                return score
        return 0

    lines = []
    run = None  # [first, last, score]
    for character in sorted(own):
        score = min(255, round(own[character] + block_score(character)))
        if run and character == run[1] + 1 and score == run[2]:
            run[1] = character
            continue
        if run:
            lines.append(run)
        run = [character, character, score]
    if run:
        lines.append(run)

    with open(path, "w", encoding="utf-8") as out:
        out.write("# How common each character is, for the Find window's ranking. Generated by\n"
                  "# tools/searchextras.py; do not edit.\n")
        out.write("# Sources: Debian unicode-cldr-core %s (exemplar sets of %d languages, English\n"
                  "#          annotations), unicode-data %s (UnicodeData.txt, Blocks.txt),\n"
                  "#          python3 %s codecs (Windows-1252, %d other single-byte and %d East Asian\n"
                  "#          double-byte code pages).\n"
                  % (package_version("unicode-cldr-core"), language_count, package_version("unicode-data"),
                     package_version("python3"), len(LEGACY_CODE_PAGES), len(EAST_ASIAN_CODE_PAGES)))
        out.write("# Unicode, Inc. license: https://www.unicode.org/license.txt\n")
        out.write("[blocks]\n")
        for first, last, score in block_scores:
            out.write("%04X %04X %d\n" % (first, last, score))
        out.write("[characters]\n")
        for first, last, score in lines:
            if first == last:
                out.write("%04X %d\n" % (first, score))
            else:
                out.write("%04X-%04X %d\n" % (first, last, score))


TEX_COMMAND = re.compile(r"^\\(?:ensuremath\{|mbox\{)?\s*\\([A-Za-z]+)\s*\}?\s*$")


def tex_names():
    sys.path.insert(0, "/usr/lib/python3/dist-packages")
    from pylatexenc.latexencode import _uni2latexmap, _uni2latexmap_xml  # noqa: E402
    names = {}
    for table in (_uni2latexmap_xml.uni2latex, _uni2latexmap.uni2latex):
        for code, latex in sorted(table.items()):
            match = TEX_COMMAND.match(latex.strip())
            if not match or code < 0x20:
                continue
            name = "\\" + match.group(1)
            if name not in names.setdefault(code, []):
                names[code].append(name)
    return names


def write_markup_names(path):
    html_names = {}
    for name, text in sorted(html.entities.html5.items()):
        if not name.endswith(";") or len(text) != 1:
            continue  # the forms without ";" repeat the others
        html_names.setdefault(ord(text), []).append("&" + name)
    tex = tex_names()
    with open(path, "w", encoding="utf-8") as out:
        out.write("# Names that markup gives characters, for the Find window. Generated by\n"
                  "# tools/searchextras.py; do not edit.\n")
        out.write("# Sources: Debian python3 %s (html.entities: HTML5 named character references),\n"
                  "#          python3-pylatexenc %s (LaTeX commands of its Unicode tables).\n"
                  % (package_version("python3"), package_version("python3-pylatexenc")))
        out.write("[html]\n")
        for code in sorted(html_names):
            out.write("%04X\t%s\n" % (code, "|".join(html_names[code])))
        out.write("[tex]\n")
        for code in sorted(tex):
            out.write("%04X\t%s\n" % (code, "|".join(tex[code])))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources",
                                                                  "search")
    for needed in (os.path.join(CLDR, "main"), os.path.join(UNICODE, "Blocks.txt")):
        if not os.path.exists(needed):
            sys.exit("cannot find %s: apt-get install unicode-cldr-core unicode-data" % needed)
    write_commonness(os.path.join(folder, "commonness.txt"))
    write_markup_names(os.path.join(folder, "markup-names.txt"))


if __name__ == "__main__":
    main()
