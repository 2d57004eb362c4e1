# Read by cpack: the package depends on the shared libraries dpkg-shlibdeps finds in the game's
# binary. CPack's own lookup would first run `file` on each of the 1,200 installed files to find
# the binaries, which takes longer than the rest of the packaging.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(dir "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps")
  file(MAKE_DIRECTORY "${dir}/debian")
  file(WRITE "${dir}/debian/control" "")  # dpkg-shlibdeps wants to stand in a source package
  execute_process(COMMAND dpkg-shlibdeps -O "${CPACK_HEXPOP_BINARY}"
    WORKING_DIRECTORY "${dir}"
    OUTPUT_VARIABLE libraries ERROR_VARIABLE errors RESULT_VARIABLE result
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REMOVE_RECURSE "${dir}")
  if(NOT result EQUAL 0 OR NOT libraries MATCHES "^shlibs:Depends=")
    message(FATAL_ERROR "dpkg-shlibdeps ${CPACK_HEXPOP_BINARY} failed: ${errors}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" libraries "${libraries}")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${libraries}")
endif()
