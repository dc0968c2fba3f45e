# cmake -DSOURCE=data -DDEST=build/Sylvor -P CopyProgramFolder.cmake
set(FOLDERS spells subliminals audio videos sounds images notes manual)
foreach(folder IN LISTS FOLDERS)
  file(MAKE_DIRECTORY ${DEST}/${folder})
  if(EXISTS ${SOURCE}/${folder})
    file(GLOB_RECURSE files RELATIVE ${SOURCE}/${folder} ${SOURCE}/${folder}/*)
    foreach(f IN LISTS files)
      # The scripts that make the media stay in the sources.
      if(NOT f MATCHES "(^|/)(\\.gitkeep|make-[^/]*\\.sh)$")
        configure_file(${SOURCE}/${folder}/${f} ${DEST}/${folder}/${f} COPYONLY)
      endif()
    endforeach()
  endif()
endforeach()
