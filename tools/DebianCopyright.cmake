# debian_copyright(LICENSE OUTPUT): writes OUTPUT, the copyright file of the
# Debian package in Debian's machine-readable format, from the MIT license
# of LICENSE (Debian calls that text Expat). Run at configure time; a change
# of LICENSE runs it again.
function(debian_copyright license output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license})
  file(READ ${license} text)
  if(NOT text MATCHES "\nCopyright \\(c\\) ([^\n]+)\n+(.+[^\n])\n*$")
    message(FATAL_ERROR "${license} has no \"Copyright (c) YEAR HOLDER\" line before the terms")
  endif()
  set(holder ${CMAKE_MATCH_1})
  # The terms as the field's continuation lines: each indented, an empty one
  # a lone dot.
  string(REPLACE "\n" "\n " terms " ${CMAKE_MATCH_2}")
  string(REPLACE "\n \n" "\n .\n" terms "${terms}")
  file(WRITE ${output}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${holder}
License: Expat
${terms}
")
endfunction()
