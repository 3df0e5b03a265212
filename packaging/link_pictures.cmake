# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: every level picture of the installed game data tree
# that is a copy of a picture of the installed library becomes a relative
# symbolic link to it, so the emoji are stored once. The game, the level
# tool and the launcher's copy all follow the links.
#   cmake -DDATA=<prefix>/share/quillory -P link_pictures.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB library_pictures ${DATA}/library/emoji/*.png)
foreach(picture IN LISTS library_pictures)
  file(SHA256 ${picture} hash)
  get_filename_component(name ${picture} NAME)
  set(library_${hash} ${name})
endforeach()

file(GLOB level_pictures ${DATA}/GameData/Levels/*/image*.png)
set(linked 0)
foreach(picture IN LISTS level_pictures)
  if(IS_SYMLINK ${picture})
    continue()
  endif()
  file(SHA256 ${picture} hash)
  if(DEFINED library_${hash})
    file(REMOVE ${picture})
    file(CREATE_LINK ../../../library/emoji/${library_${hash}} ${picture} SYMBOLIC)
    math(EXPR linked "${linked} + 1")
  endif()
endforeach()
message(STATUS "Linked ${linked} level pictures to the picture library")
