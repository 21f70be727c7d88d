# `cpack -G DEB`: one package holding the program folder, the links and the desktop files.
set(CPACK_PACKAGE_NAME norvat)
set(CPACK_PACKAGE_VENDOR Norvat)
set(CPACK_PACKAGE_CONTACT "Norvat <norvat@norvat.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalkulator zakat gaji bulanan")
set(CPACK_PACKAGE_DESCRIPTION
    "Norvat menghitung zakat penghasilan dari gaji sebulan: harga dan berat emas menentukan\
 nisab, kebutuhan pokok dan hutang mengurangi gaji bersih, dan Norvat menyatakan apakah zakat\
 wajib dibayar dan berapa.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://norvat.org/)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# The desktop files and links lie outside the prefix: stage the whole tree under DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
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
