# Compressed documentation for the package. gzip -9n leaves out the file name and time stamp, so
# the same text always packs to the same bytes.
include(GNUInstallDirs)
find_program(HALVENOR_GZIP gzip REQUIRED)

# halvenor_gzipped(<file> <variable>): gzips the file at build time and sets <variable> to the
# path of the .gz in the current binary folder.
function(halvenor_gzipped file variable)
  get_filename_component(source "${file}" ABSOLUTE)
  get_filename_component(name "${file}" NAME)
  set(copy "${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name}")
  add_custom_command(
    OUTPUT "${copy}.gz"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}"
    COMMAND ${HALVENOR_GZIP} -9nf "${copy}"
    DEPENDS "${source}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(gzipped_${name} ALL DEPENDS "${copy}.gz")
  set(${variable} "${copy}.gz" PARENT_SCOPE)
endfunction()

# halvenor_install_man_page(<page.N>): installs the man page gzipped into share/man/manN.
function(halvenor_install_man_page page)
  get_filename_component(name "${page}" NAME)
  if(NOT name MATCHES "\\.([1-9])$")
    message(FATAL_ERROR "halvenor_install_man_page: ${page} does not end in a section number")
  endif()
  set(section "${CMAKE_MATCH_1}")
  halvenor_gzipped("${page}" gzipped)
  install(FILES "${gzipped}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${section}")
endfunction()
