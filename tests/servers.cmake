# Loopback servers shared by the tests (scripts/ start and stop them).
foreach(server pg ftp ftps sftp sftp-rsa smtp)
  if(EXISTS ${PROJECT_SOURCE_DIR}/scripts/server-${server}.sh)
    kv_server_fixture(${server} ${PROJECT_SOURCE_DIR}/scripts/server-${server}.sh)
  endif()
endforeach()
