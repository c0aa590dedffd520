# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in a build folder makes the Debian package. Its library
# dependencies are worked out by dpkg-shlibdeps from the built program and
# the comparison module (Qt Charts, Qt PrintSupport).
set(CPACK_PACKAGE_NAME pda-fee-calculator)
set(CPACK_PACKAGE_VENDOR "PDA 요금 계산기 팀")
set(CPACK_PACKAGE_CONTACT "PDA 요금 계산기 팀 <team@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Korean fee calculator for PDA data rate plans")
# Lines of the description stay within 80 columns, as Debian reads it.
set(CPACK_PACKAGE_DESCRIPTION "Estimates what a mobile subscriber pays under one of six data
rate plans for PDA users, from the talk time and the amount of data
transferred, and compares the six plans for a month or over a year.")
# Built for /usr (the release preset), the module goes to the multiarch
# library folder, lib/<triplet>/pda-fee-calculator/. CPack would have
# ldconfig run for a module in lib/pda-fee-calculator/, which is private
# and needs no ldconfig.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The release build has no debug information: stripping drops only the
# symbol tables, which nothing installed reads.
set(CPACK_STRIP_FILES ON)
# Hangul needs a Korean font, and Qt's own dialogs and buttons their Korean
# texts; no library dependency brings either. libcups is opened when the
# estimate is first printed, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum | fonts-noto-cjk, qt6-translations-l10n, libcups2")
# A native client in a Wayland session; without the plugin it goes through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pdafee.example.com/)
include(CPack)
