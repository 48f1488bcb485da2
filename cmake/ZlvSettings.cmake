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
set(ZLV_TRUSTED_CA "${ZLV_SAMPLE_CERT}" CACHE FILEPATH "PEM file trusted in addition to the system store")
# Clients with a trust store of their own (libVLC) are given a folder: it holds a copy of the
# trusted certificate alone, whatever folder ZLV_TRUSTED_CA lives in.
set(ZLV_TRUSTED_CA_DIR "${ZLV_CERT_DIR}/trusted-ca")
file(REMOVE_RECURSE "${ZLV_TRUSTED_CA_DIR}")
configure_file("${ZLV_TRUSTED_CA}" "${ZLV_TRUSTED_CA_DIR}/trusted-ca.pem" COPYONLY)

configure_file(${CMAKE_SOURCE_DIR}/config/zlvconfig.h.in ${CMAKE_BINARY_DIR}/generated/zlvconfig.h @ONLY)
