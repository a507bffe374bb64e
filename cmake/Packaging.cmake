# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of the installed program: `cpack -G DEB` in a build
# configured with -DCMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does both).
# The dependencies on shared libraries come from the program itself
# (dpkg-shlibdeps), not from a list kept by hand.

set(CPACK_PACKAGE_NAME glyphic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Glyphic")
set(CPACK_PACKAGE_CONTACT "${GLYPHIC_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "on-screen character keyboard for Windows-1252 text")
set(CPACK_PACKAGE_DESCRIPTION
    "Glyphic is a desktop program for writing text in languages whose characters\n"
    "the physical keyboard lacks. Clicking a key of its on-screen keyboard puts\n"
    "that character into the text at the caret.\n"
    "\n"
    "It offers a keyboard of 81 keys that can be rearranged and saved as a\n"
    "layout, a key for every character of Windows-1252, left-to-right and\n"
    "right-to-left writing, and documents that keep their font, size and\n"
    "direction.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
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
