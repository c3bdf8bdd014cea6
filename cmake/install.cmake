# Per-user install: `cmake --install` puts a folder of the user's own in PREFIX/share/korvalen
# (the executable, its print module, the help file, the icon and the two helper scripts; the
# schedule file is written beside them), links in PREFIX/bin, the launcher in PREFIX/share/applications and the
# icon in the hicolor theme, the man page in PREFIX/share/man. PREFIX is ~/.local unless CMAKE_INSTALL_PREFIX or --prefix says
# otherwise. scripts/korvalen-uninstall takes it all away again, the schedule file excepted.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Where cmake --install puts Korvalen" FORCE)
endif()
set(KORVALEN_PROGRAM_DIR share/korvalen)

# The theme's icons, drawn from the program's own icon at build time.
add_executable(korvalen_export_icons tools/export_icons.cpp)
target_link_libraries(korvalen_export_icons PRIVATE Qt6::Gui)
korvalen_warnings(korvalen_export_icons)
set(KORVALEN_ICON_SIZES 16 32 48 64 128 256)
set(KORVALEN_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(korvalen_icons ${KORVALEN_ICON_DIR}/korvalen.svg)
foreach(size IN LISTS KORVALEN_ICON_SIZES)
    list(APPEND korvalen_icons ${KORVALEN_ICON_DIR}/${size}x${size}/korvalen.png)
endforeach()
add_custom_command(OUTPUT ${korvalen_icons}
    COMMAND korvalen_export_icons ${CMAKE_SOURCE_DIR}/resources/korvalen_icon.xpm ${KORVALEN_ICON_DIR}
    DEPENDS korvalen_export_icons ${CMAKE_SOURCE_DIR}/resources/korvalen_icon.xpm
    COMMENT "Drawing the theme's icons")
add_custom_target(korvalen_icons ALL DEPENDS ${korvalen_icons})

install(TARGETS korvalen RUNTIME DESTINATION ${KORVALEN_PROGRAM_DIR})
install(TARGETS korvalen_print LIBRARY DESTINATION ${KORVALEN_PROGRAM_DIR})
install(FILES resources/korvalen.hlp ${KORVALEN_ICON_DIR}/korvalen.svg
    DESTINATION ${KORVALEN_PROGRAM_DIR})
install(PROGRAMS scripts/korvalen-autostart scripts/korvalen-uninstall
    DESTINATION ${KORVALEN_PROGRAM_DIR})
install(FILES ${KORVALEN_ICON_DIR}/korvalen.svg DESTINATION share/icons/hicolor/scalable/apps)
# man finds PREFIX/share/man by the PATH entry PREFIX/bin.
install(FILES resources/korvalen.1 DESTINATION share/man/man1)
foreach(size IN LISTS KORVALEN_ICON_SIZES)
    install(FILES ${KORVALEN_ICON_DIR}/${size}x${size}/korvalen.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
# The links and the launcher name the folder of the install itself, which only the install
# step knows (--prefix, DESTDIR).
install(CODE "set(KORVALEN_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")")
install(SCRIPT cmake/install_launcher.cmake)
