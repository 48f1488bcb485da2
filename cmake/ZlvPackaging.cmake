# Debian packages of the two install components (scripts/package.sh): "zelvotv", the client, and
# "zelvotv-sample-service", the local stand-in service.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zelvotv")
set(CPACK_PACKAGE_VENDOR "ZelvoTV")
set(CPACK_PACKAGE_VERSION "${ZLV_APP_VERSION}")
set(CPACK_PACKAGE_CONTACT "ZelvoTV developers <developers@zelvotv.app>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL client sampleservice)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_RELEASE "1")
set(CPACK_DEBIAN_PACKAGE_SECTION "video")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelvotv.app/")
# The Debian packages the binaries link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_CLIENT_PACKAGE_NAME "zelvotv")
set(CPACK_DEBIAN_CLIENT_PACKAGE_SECTION "video")
# Loaded at run time, so dpkg-shlibdeps cannot see them: Qt's platform and picture plug-ins (the
# SVG one, in libqt6svg6, draws the program's icons), libVLC's demuxers, decoders and video
# output, its plugin cache tool, the fonts of Chinese text.
set(CPACK_DEBIAN_CLIENT_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, vlc-plugin-base, vlc-plugin-video-output, libvlc-bin, fonts-noto-cjk")
# A client built for the sample service trusts the certificate that package installs.
if(ZLV_TRUSTED_CA STREQUAL ZLV_SAMPLE_CERT)
  set(CPACK_DEBIAN_CLIENT_PACKAGE_RECOMMENDS "zelvotv-sample-service")
endif()
set(CPACK_DEBIAN_CLIENT_DESCRIPTION "desktop client of a children's video and learning service
 The desktop client of the ZelvoTV children's video and education service:
 home tabs, label filter, search, the mall and art-training pages, playback
 of programmes and learning videos, and the account pages (logins, VIP,
 coins, sign-in and medals).")

set(CPACK_DEBIAN_SAMPLESERVICE_PACKAGE_NAME "zelvotv-sample-service")
set(CPACK_DEBIAN_SAMPLESERVICE_PACKAGE_SECTION "video")
set(CPACK_DEBIAN_SAMPLESERVICE_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk")
set(CPACK_DEBIAN_SAMPLESERVICE_DESCRIPTION "local stand-in for the ZelvoTV service
 An HTTPS service on 127.0.0.1 that answers every request of the ZelvoTV
 desktop client with sample data, pictures, one-minute clips and HLS
 streams, so that the client can be tried without the real service. Start it with
 zelvotv-sample-service, then the client.")

include(CPack)
