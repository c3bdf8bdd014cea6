# System install, for the Debian package: `cpack -G DEB` in a build folder makes
# korvalen_<version>_<arch>.deb for every user of a machine. It takes the "system" component
# alone, which `cmake --install` (the per-user install, cmake/install.cmake) leaves out:
#   /usr/lib/korvalen/   the program, its print module and korvalen-autostart, with a link to the
#                        help file, so the program finds them beside itself as a per-user install
#                        does; /usr/bin holds links to the program and the helper
#   /usr/share/korvalen/ the help file
#   the launcher, the theme's icons, the AppStream metainfo and the man page.
# The program's folder is not the user's there, so each user's schedule file lives in the user's
# data folder (app/path_names.h), and removing the package leaves it alone. korvalen-uninstall is
# for per-user installs only.
set(KORVALEN_APPSTREAM_ID org.korvalen.Korvalen)
set(KORVALEN_HOMEPAGE "https://korvalen.org" CACHE STRING
    "The project's home page, named by the package and its software-centre entry")
set(system_dir ${CMAKE_BINARY_DIR}/system)

install(TARGETS korvalen RUNTIME DESTINATION lib/korvalen COMPONENT system EXCLUDE_FROM_ALL)
install(TARGETS korvalen_print LIBRARY DESTINATION lib/korvalen COMPONENT system EXCLUDE_FROM_ALL)
install(PROGRAMS scripts/korvalen-autostart DESTINATION lib/korvalen COMPONENT system
    EXCLUDE_FROM_ALL)
install(FILES resources/korvalen.hlp DESTINATION share/korvalen COMPONENT system EXCLUDE_FROM_ALL)
# The mark that tells the program its folder is every user's, so that even root, who owns the
# folder and may write in it, keeps the schedule in the data folder and not among dpkg's files.
file(WRITE ${system_dir}/system-install
    "Korvalen was installed here for every user: each keeps a schedule in the data folder.\n")
install(FILES ${system_dir}/system-install DESTINATION lib/korvalen COMPONENT system
    EXCLUDE_FROM_ALL)

# The links, made in the build folder and installed as links.
file(MAKE_DIRECTORY ${system_dir}/bin ${system_dir}/lib)
file(CREATE_LINK ../lib/korvalen/korvalen ${system_dir}/bin/korvalen SYMBOLIC)
file(CREATE_LINK ../lib/korvalen/korvalen-autostart ${system_dir}/bin/korvalen-autostart SYMBOLIC)
file(CREATE_LINK ../../share/korvalen/korvalen.hlp ${system_dir}/lib/korvalen.hlp SYMBOLIC)
install(FILES ${system_dir}/bin/korvalen ${system_dir}/bin/korvalen-autostart DESTINATION bin
    COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${system_dir}/lib/korvalen.hlp DESTINATION lib/korvalen COMPONENT system
    EXCLUDE_FROM_ALL)

# The launcher starts the program through PATH.
set(KORVALEN_EXEC korvalen)
configure_file(resources/korvalen.desktop.in ${system_dir}/korvalen.desktop @ONLY)
install(FILES ${system_dir}/korvalen.desktop DESTINATION share/applications COMPONENT system
    EXCLUDE_FROM_ALL)
install(FILES ${KORVALEN_ICON_DIR}/korvalen.svg DESTINATION share/icons/hicolor/scalable/apps
    COMPONENT system EXCLUDE_FROM_ALL)
foreach(size IN LISTS KORVALEN_ICON_SIZES)
    install(FILES ${KORVALEN_ICON_DIR}/${size}x${size}/korvalen.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT system EXCLUDE_FROM_ALL)
endforeach()

# The release date is the sources' own (cmake/build_id.cmake).
set(ENV{SOURCE_DATE_EPOCH} ${korvalen_epoch})
string(TIMESTAMP KORVALEN_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${korvalen_saved_epoch}")
set(KORVALEN_METAINFO ${system_dir}/${KORVALEN_APPSTREAM_ID}.metainfo.xml)
configure_file(resources/korvalen.metainfo.xml.in ${KORVALEN_METAINFO} @ONLY)
install(FILES ${KORVALEN_METAINFO} DESTINATION share/metainfo COMPONENT system EXCLUDE_FROM_ALL)

# Debian keeps its man pages compressed, without a name or time in the gzip header.
set(KORVALEN_MAN_PAGE ${system_dir}/korvalen.1.gz)
add_custom_command(OUTPUT ${KORVALEN_MAN_PAGE}
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/resources/korvalen.1 > ${KORVALEN_MAN_PAGE}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/korvalen.1 VERBATIM)
add_custom_target(korvalen_man_page ALL DEPENDS ${KORVALEN_MAN_PAGE})
install(FILES ${KORVALEN_MAN_PAGE} DESTINATION share/man/man1 COMPONENT system EXCLUDE_FROM_ALL)

set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};korvalen;system;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_NAME korvalen)
set(CPACK_PACKAGE_VENDOR "The Korvalen developers")
set(CPACK_PACKAGE_CONTACT "The Korvalen developers <korvalen@korvalen.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop scheduler: programs and alarms at set times")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Korvalen starts programs, or sounds an alarm and shows an alarm box, at set
times of day on chosen weekdays. It keeps five entries in each schedule set;
several sets run side by side, each in its own window. Each user's schedule
is a plain text file in the user's data folder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORVALEN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name at the first sound, so the computed dependencies cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libcanberra0)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "sound-theme-freedesktop, qt6-wayland, qt6-gtk-platformtheme, libqt6svg6")
set(CPACK_STRIP_FILES ON)
# The version is looked at when cpack runs (cmake/package_version.cmake): "+dirty" for sources
# with changes not committed.
set(CPACK_KORVALEN_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/package_version.cmake)
include(CPack)
