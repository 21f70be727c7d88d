# `cpack -G DEB`: one package holding the programs, their help, manual pages and
# documentation, and the desktop files, installed under /usr as Debian packages are.
set(CPACK_PACKAGE_NAME norvat)
set(CPACK_PACKAGE_VENDOR Norvat)
set(CPACK_PACKAGE_CONTACT "Norvat <norvat@norvat.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalkulator zakat gaji bulanan")
# The summary comes first; then lines of at most 80 characters, as Debian's tools show them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Norvat menghitung zakat penghasilan dari gaji sebulan: harga dan berat emas
menentukan nisab, kebutuhan pokok dan hutang mengurangi gaji bersih, dan Norvat
menyatakan apakah zakat wajib dibayar dan berapa. Perhitungan disimpan ke file
Norvat (.nvt); hasilnya dapat diekspor sebagai laporan teks dan dicetak.
Program norvat-report menulis laporan dan rekap tahunan tanpa jendela.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://norvat.org/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The first packaging of the project's version (VERSION-1), as changelog.Debian.gz says.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps (Qt's X11 platform plugin ships
# with its Gui library). The pictures are SVG files drawn by Qt's SVG plugins, which no
# program links: name their package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4)")
# The desktop database, the file types and the icon cache are refreshed by the triggers
# of desktop-file-utils, shared-mime-info and hicolor-icon-theme.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_GENERATOR DEB)
include(CPack)
