# Compile-time settings shared by the program and the sample service. Every host is written without
# scheme; the program puts "https://" in front of each.
set(ZLV_SAMPLE_PORT "47443" CACHE STRING "Port of the local sample service")
set(_zlv_local "127.0.0.1:${ZLV_SAMPLE_PORT}")
set(ZLV_API_HOST "${_zlv_local}" CACHE STRING "First API base host, with port")
set(ZLV_API2_HOST "${_zlv_local}" CACHE STRING "Second API base host, with port")
set(ZLV_REPORT_HOST "${_zlv_local}" CACHE STRING "Report pixel host, with port")
set(ZLV_MALL_WEB_HOST "${_zlv_local}" CACHE STRING "Mall web pages host")
set(ZLV_WEB_HOST "${_zlv_local}" CACHE STRING "App download page host")
set(ZLV_IMAGE_HOST "${_zlv_local}" CACHE STRING "Image host (default avatar)")
set(ZLV_ROUTE_HOST "orvex.zelvotv.app" CACHE STRING "Host of zlv:// route URIs")
set(ZLV_APP_ID "com.zelvotv.desktop" CACHE STRING "Application identifier sent as appName")
set(ZLV_APP_CHANNEL "com.zelvotv.desktop/orvex" CACHE STRING "Name of the app method channel")
set(ZLV_SIGN_SALT "Zq7Lw2Xv9Rk4Tn8M" CACHE STRING "Request signing salt (16 ASCII letters and digits)")
set(ZLV_APP_VERSION "4.5.0" CACHE STRING "Version the package info reports")
set(ZLV_ORDER_SMS_CODE "520131" CACHE STRING "Fixed code of six digits that coin orders carry as smsCode")

if(NOT ZLV_SIGN_SALT MATCHES "^[A-Za-z0-9]+$")
  message(FATAL_ERROR "ZLV_SIGN_SALT must be 16 ASCII letters and digits")
endif()
if(NOT ZLV_ORDER_SMS_CODE MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "ZLV_ORDER_SMS_CODE must be six decimal digits")
endif()
string(LENGTH "${ZLV_SIGN_SALT}" _zlv_salt_len)
if(NOT _zlv_salt_len EQUAL 16)
  message(FATAL_ERROR "ZLV_SIGN_SALT must be 16 ASCII letters and digits")
endif()

# The sample service's certificate: a self-signed leaf (not a CA), valid for 127.0.0.1 and localhost only.
set(ZLV_CERT_DIR "${CMAKE_BINARY_DIR}/certs")
set(ZLV_SAMPLE_CERT "${ZLV_CERT_DIR}/trust/zelvotv-sample.pem")
set(ZLV_SAMPLE_KEY "${ZLV_CERT_DIR}/zelvotv-sample.key")
if(NOT EXISTS "${ZLV_SAMPLE_CERT}" OR NOT EXISTS "${ZLV_SAMPLE_KEY}")
  file(MAKE_DIRECTORY "${ZLV_CERT_DIR}/trust")
  find_program(OPENSSL_PROGRAM openssl REQUIRED)
  execute_process(
    COMMAND ${OPENSSL_PROGRAM} req -x509 -newkey rsa:2048 -nodes -sha256 -days 825
            -keyout "${ZLV_SAMPLE_KEY}" -out "${ZLV_SAMPLE_CERT}"
            -subj "/CN=localhost/O=ZelvoTV sample service"
            -addext "subjectAltName=IP:127.0.0.1,DNS:localhost"
            -addext "basicConstraints=critical,CA:FALSE"
            -addext "keyUsage=critical,digitalSignature,keyEncipherment"
            -addext "extendedKeyUsage=serverAuth"
    RESULT_VARIABLE _zlv_cert_rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT _zlv_cert_rc EQUAL 0)
    message(FATAL_ERROR "could not create the sample service certificate")
  endif()
  file(CHMOD "${ZLV_SAMPLE_KEY}" PERMISSIONS OWNER_READ OWNER_WRITE)
endif()
# ZLV_TRUSTED_CA: the sample service's certificate (the default), another PEM file, or empty for a
# build that trusts the system store only. The program finds the certificate below share/ beside
# itself (ZlvInstallLayout), never by a path of this tree: the sample service's where that
# component installs it, another file as a copy the client installs with itself.
set(ZLV_TRUSTED_CA "${ZLV_SAMPLE_CERT}" CACHE FILEPATH "PEM file trusted in addition to the system store; empty: the system store only")
set(ZLV_SHARE_DIR "${CMAKE_BINARY_DIR}/share")
set(ZLV_TRUSTED_CA_COPY "")
if(ZLV_TRUSTED_CA STREQUAL "")
  set(ZLV_TRUSTED_CA_SHARE "")
elseif(ZLV_TRUSTED_CA STREQUAL ZLV_SAMPLE_CERT)
  set(ZLV_TRUSTED_CA_SHARE "zelvotv-sample-service/certs/trust/zelvotv-sample.pem")
else()
  if(NOT EXISTS "${ZLV_TRUSTED_CA}")
    message(FATAL_ERROR "ZLV_TRUSTED_CA names no file: ${ZLV_TRUSTED_CA}")
  endif()
  # Clients with a trust store of their own (libVLC) are given the folder: it holds the copy alone.
  set(ZLV_TRUSTED_CA_SHARE "zelvotv/trusted-ca/trusted-ca.pem")
  set(ZLV_TRUSTED_CA_COPY "${ZLV_SHARE_DIR}/${ZLV_TRUSTED_CA_SHARE}")
  file(REMOVE_RECURSE "${ZLV_SHARE_DIR}/zelvotv/trusted-ca")
  configure_file("${ZLV_TRUSTED_CA}" "${ZLV_TRUSTED_CA_COPY}" COPYONLY)
endif()

# The build tree's share/ holds what an installed copy finds in its own: the sample service's data
# (the source folder itself, so edits show at once), clips and certificate.
set(ZLV_SAMPLE_MEDIA_DIR "${CMAKE_BINARY_DIR}/sample-media")
file(MAKE_DIRECTORY "${ZLV_SHARE_DIR}/zelvotv-sample-service" "${ZLV_SAMPLE_MEDIA_DIR}")
foreach(_zlv_link IN ITEMS "data;${CMAKE_SOURCE_DIR}/sample-service/data" "media;${ZLV_SAMPLE_MEDIA_DIR}"
                           "certs;${ZLV_CERT_DIR}")
  list(GET _zlv_link 0 _zlv_name)
  list(GET _zlv_link 1 _zlv_target)
  file(REMOVE "${ZLV_SHARE_DIR}/zelvotv-sample-service/${_zlv_name}")
  file(CREATE_LINK "${_zlv_target}" "${ZLV_SHARE_DIR}/zelvotv-sample-service/${_zlv_name}" SYMBOLIC)
endforeach()

# Source and build paths never reach a binary: file names in debug information and assertions are
# written relative to the trees, and the compiler's folder (the build folder) as ".".
add_compile_options("-ffile-prefix-map=${CMAKE_BINARY_DIR}=." "-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=")

configure_file(${CMAKE_SOURCE_DIR}/config/zlvconfig.h.in ${CMAKE_BINARY_DIR}/generated/zlvconfig.h @ONLY)
