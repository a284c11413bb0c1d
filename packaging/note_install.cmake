# The first step of an install: notes, beside the install manifest in the build folder, the
# DESTDIR the install is staged in (the manifest names the files without it) and the install's
# folders that do not exist yet, with their parents that do not, so that uninstalling removes
# exactly the files installed and then those folders once they are empty.
#
# TAVLOR_INSTALL_FOLDERS holds the destination folders, TAVLOR_RECORD_FOLDER the build folder.
# Folders that were there before the install are never noted, so an uninstall leaves them; the
# folders an earlier install made stay noted as long as they exist.

# A relative DESTDIR is taken from the folder the install runs in, as the files are; it is
# noted as a full path, so that the uninstall finds them from any folder.
set(destdir "$ENV{DESTDIR}")
if(NOT destdir STREQUAL "")
  cmake_path(ABSOLUTE_PATH destdir NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" destdir "${destdir}")
endif()
set(made)
foreach(destination IN LISTS TAVLOR_INSTALL_FOLDERS)
  if(IS_ABSOLUTE "${destination}")
    set(folder "${destdir}${destination}")
  else()
    set(folder "${destdir}${CMAKE_INSTALL_PREFIX}/${destination}")
  endif()
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
  while(NOT EXISTS "${folder}")
    list(APPEND made "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()

set(list "${TAVLOR_RECORD_FOLDER}/install_folders.txt")
if(EXISTS "${list}")
  file(STRINGS "${list}" earlier)
  foreach(folder IN LISTS earlier)
    if(IS_DIRECTORY "${folder}")
      list(APPEND made "${folder}")
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES made)
list(JOIN made "\n" text)
file(WRITE "${list}" "${text}\n")
file(WRITE "${TAVLOR_RECORD_FOLDER}/install_destdir.txt" "${destdir}")
