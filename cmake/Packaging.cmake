# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed program: `cpack -G DEB` in a build
# configured with -DCMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does both).
# The dependencies on shared libraries come from the program itself
# (dpkg-shlibdeps), not from a list kept by hand.

set(CPACK_PACKAGE_NAME glyphic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Glyphic")
set(CPACK_PACKAGE_CONTACT "${GLYPHIC_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "on-screen keyboard for writing in any language")
# The long description under that summary: cpack indents each line, so the
# list's lines (indented once more) show as written, and writes an empty line
# as " .". Joined as written, semicolons and all.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Glyphic is an on-screen keyboard for writing in any language, whatever the\n"
    "physical keyboard has. Clicking a key puts its character into the text at\n"
    "the caret, or into the application being written in.\n"
    "\n"
    " * ready keyboard layouts for about 180 languages, from French, German\n"
    "   and Polish to Greek, Russian, Hebrew, Arabic, Hindi, Tamil, Yoruba and\n"
    "   Vietnamese, and the phonetic alphabet, found by the language's name or\n"
    "   code; any key can be rearranged and the layout kept\n"
    " * any Unicode character found by its name, by the words people use for\n"
    "   it, by a letter and its accent or by its code point, in the language of\n"
    "   the interface or in English\n"
    " * typing into other applications from a small palette that stays above\n"
    "   every window, through the accessibility bus, simulated keys (X11) or\n"
    "   the clipboard\n"
    " * no work lost: it asks before a changed text is closed or replaced, and\n"
    "   a failed save keeps the file's previous content\n"
    " * left-to-right and right-to-left writing; documents that keep their\n"
    "   font, size and direction, and plain text in Windows-1252 or UTF-8\n"
    "\n"
    "The window and its help speak English, French, German, Spanish,\n"
    "Portuguese, Italian and Polish.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GLYPHIC_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit loads its connection to the display as a plugin, which no
# shared-library dependency names; without it the window cannot open.
# DejaVu Sans, which the hand-written keyboard layouts and most language
# layouts name, draws Latin, Greek, Cyrillic, Hebrew, Arabic and the
# phonetic alphabet, so the program's own layouts need nothing more for
# them. fonts-dejavu-core takes 2,960 KB installed and is the first font of
# most Debian systems already. The toolkit's own dialogs and buttons (Yes,
# No, Cancel, the file dialog) speak the user's language from its
# translations package, as the window does.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, qt6-translations-l10n")
# Metric twins of the fonts the program asks for by name (Arial and others);
# the Noto families of fonts-noto-core (42 MB installed), which the language
# layouts of the scripts DejaVu Sans lacks name (Devanagari, Bengali, Tamil,
# Thai, Khmer, Tibetan, Ol Chiki, Adlam ...) and through which every key of
# every layout finds its glyph (tools/fontcoverage.sh, tst_fontcoverage);
# and the accessibility bus, the palette's first way of typing into other
# programs (without it the palette falls back to simulated keys or the
# clipboard). Its D-Bus, X11 and XTest libraries come from the program's
# own links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-noto-core, at-spi2-core")

include(CPack)
