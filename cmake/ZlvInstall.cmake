# Install layout (any prefix; the Debian packages use /usr), in two components:
#   client         lib/zelvotv/{zelvotv, libzelvotvdesktop_orvex.so, plugins/}, bin/zelvotv (a link),
#                  the desktop entry, the icons, and a copy of a trusted certificate of its own
#   sampleservice  lib/zelvotv-sample-service/zelvotv-sample-service, bin/zelvotv-sample-service (a
#                  link), share/zelvotv-sample-service/{data, media, certs}
# Executables find their shared files relative to themselves (ZlvInstallLayout), so nothing
# installed names a path of the source or build tree.
set(ZLV_INSTALL_LIB "lib/zelvotv")
set(ZLV_SERVICE_INSTALL_LIB "lib/zelvotv-sample-service")
set(ZLV_SERVICE_SHARE "share/zelvotv-sample-service")

set_target_properties(zelvotv PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS zelvotv RUNTIME DESTINATION ${ZLV_INSTALL_LIB} COMPONENT client)
install(TARGETS zelvotvdesktop_orvex LIBRARY DESTINATION ${ZLV_INSTALL_LIB} COMPONENT client)
install(TARGETS zlv_orvex_routes_plugin zlv_orvex_utils_plugin zlv_orvex_mine_plugin
                zlv_orvex_widgetsection_plugin zlv_orvex_network_plugin
        LIBRARY DESTINATION ${ZLV_INSTALL_LIB}/plugins COMPONENT client)
install(TARGETS zelvotv-sample-service RUNTIME DESTINATION ${ZLV_SERVICE_INSTALL_LIB} COMPONENT sampleservice)

# The commands on the PATH are relative links to the executables, which find their folders from
# where they really are.
set(ZLV_LINK_DIR "${CMAKE_BINARY_DIR}/install-links")
file(MAKE_DIRECTORY "${ZLV_LINK_DIR}")
foreach(_zlv_cmd IN ITEMS "zelvotv;../${ZLV_INSTALL_LIB}/zelvotv;client"
                          "zelvotv-sample-service;../${ZLV_SERVICE_INSTALL_LIB}/zelvotv-sample-service;sampleservice")
  list(GET _zlv_cmd 0 _zlv_name)
  list(GET _zlv_cmd 1 _zlv_target)
  list(GET _zlv_cmd 2 _zlv_component)
  file(REMOVE "${ZLV_LINK_DIR}/${_zlv_name}")
  file(CREATE_LINK "${_zlv_target}" "${ZLV_LINK_DIR}/${_zlv_name}" SYMBOLIC)
  install(FILES "${ZLV_LINK_DIR}/${_zlv_name}" DESTINATION bin COMPONENT ${_zlv_component})
endforeach()

install(FILES packaging/zelvotv.desktop DESTINATION share/applications COMPONENT client)

# The application icon: the logo's turtle, square, in the sizes of the hicolor theme.
find_program(FFMPEG_PROGRAM ffmpeg REQUIRED)
set(_zlv_icons)
foreach(_zlv_size IN ITEMS 16 22 24 32 48 64 128 256)
  set(_zlv_icon "${CMAKE_BINARY_DIR}/icons/${_zlv_size}x${_zlv_size}/zelvotv.png")
  add_custom_command(
    OUTPUT "${_zlv_icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons/${_zlv_size}x${_zlv_size}"
    COMMAND ${FFMPEG_PROGRAM} -hide_banner -loglevel error -y -i "${CMAKE_SOURCE_DIR}/assets/images/zelvo_logo.png"
            -vf "crop=106:106:3:0,pad=112:112:3:3:color=0x00000000,scale=${_zlv_size}:${_zlv_size}:flags=lanczos"
            -frames:v 1 "${_zlv_icon}"
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/images/zelvo_logo.png"
    COMMENT "Making the ${_zlv_size} px application icon"
    VERBATIM)
  list(APPEND _zlv_icons "${_zlv_icon}")
  install(FILES "${_zlv_icon}" DESTINATION share/icons/hicolor/${_zlv_size}x${_zlv_size}/apps COMPONENT client)
endforeach()
add_custom_target(zlv_icons ALL DEPENDS ${_zlv_icons})

if(ZLV_TRUSTED_CA_COPY)
  get_filename_component(_zlv_ca_folder "${ZLV_TRUSTED_CA_SHARE}" DIRECTORY)
  install(FILES "${ZLV_TRUSTED_CA_COPY}" DESTINATION share/${_zlv_ca_folder} COMPONENT client)
endif()

# The sample service's data, clips and certificate (a demo certificate for the loopback names
# only, made by this build; its key is readable so that any user can start the service).
install(DIRECTORY sample-service/data/ DESTINATION ${ZLV_SERVICE_SHARE}/data COMPONENT sampleservice)
install(DIRECTORY "${ZLV_SAMPLE_MEDIA_DIR}/" DESTINATION ${ZLV_SERVICE_SHARE}/media COMPONENT sampleservice
        FILES_MATCHING PATTERN "*.mp4" PATTERN "*.m3u8" PATTERN "*.ts" PATTERN "*.m4s" PATTERN "*.key")
install(FILES "${ZLV_SAMPLE_CERT}" DESTINATION ${ZLV_SERVICE_SHARE}/certs/trust COMPONENT sampleservice)
install(FILES "${ZLV_SAMPLE_KEY}" DESTINATION ${ZLV_SERVICE_SHARE}/certs COMPONENT sampleservice
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Each package's copyright and changelog (gzip -n: the same bytes on every build).
set(ZLV_PACKAGE_VERSION "${ZLV_APP_VERSION}-1")
foreach(_zlv_pkg IN ITEMS "zelvotv;client" "zelvotv-sample-service;sampleservice")
  list(GET _zlv_pkg 0 ZLV_PACKAGE_NAME)
  list(GET _zlv_pkg 1 _zlv_component)
  set(_zlv_doc "${CMAKE_BINARY_DIR}/doc/${ZLV_PACKAGE_NAME}")
  configure_file(packaging/changelog.in "${_zlv_doc}/changelog.Debian" @ONLY)
  add_custom_command(
    OUTPUT "${_zlv_doc}/changelog.Debian.gz"
    COMMAND gzip -9 -n -f -k "${_zlv_doc}/changelog.Debian"
    DEPENDS "${_zlv_doc}/changelog.Debian"
    VERBATIM)
  add_custom_target(zlv_changelog_${_zlv_component} ALL DEPENDS "${_zlv_doc}/changelog.Debian.gz")
  install(FILES packaging/copyright "${_zlv_doc}/changelog.Debian.gz"
          DESTINATION share/doc/${ZLV_PACKAGE_NAME} COMPONENT ${_zlv_component})
endforeach()
