# Makes the AES-128 key of the encrypted sample stream (16 random bytes) and the key information
# ffmpeg's HLS muxer reads: the key's address, the key file and a random initialisation vector.
# cmake -DOPENSSL=<openssl> -DKEY=<key file> -DINFO=<key info file> -DURI=<key address> -P zlvsamplekey.cmake
get_filename_component(_folder "${KEY}" DIRECTORY)
file(MAKE_DIRECTORY "${_folder}")
execute_process(COMMAND "${OPENSSL}" rand -out "${KEY}" 16 RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "could not make the sample stream key")
endif()
string(RANDOM LENGTH 32 ALPHABET 0123456789abcdef _iv)
file(WRITE "${INFO}" "${URI}\n${KEY}\n${_iv}\n")
