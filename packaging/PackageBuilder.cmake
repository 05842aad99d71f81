# SPDX-License-Identifier: GPL-3.0-or-later
# Names who built the package, for its Maintainer field and changelog.
#
# Debian's own DEBFULLNAME and DEBEMAIL when set; DEBEMAIL may also hold "Name <address>" alone. Without a name,
# the building user and machine; without an address, one under .invalid, a top-level domain that never resolves,
# so the package points nobody at a mailbox that isn't the builder's. (Lintian takes a .localdomain host and the
# user root in an address for errors, hence .invalid and the fixed user "builder".)
function(name_package_builder result)
  if("$ENV{DEBEMAIL}" MATCHES "<.*>")
    set(${result} "$ENV{DEBEMAIL}" PARENT_SCOPE)
    return()
  endif()
  cmake_host_system_information(RESULT host QUERY HOSTNAME)
  string(REGEX REPLACE "[.].*" "" host "${host}")
  set(name "$ENV{DEBFULLNAME}")
  if(name STREQUAL "")
    execute_process(COMMAND id -un OUTPUT_VARIABLE login OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(name "Local build by ${login} on ${host}")
  endif()
  set(address "$ENV{DEBEMAIL}")
  if(address STREQUAL "")
    set(address "builder@${host}.invalid")
  endif()
  set(${result} "${name} <${address}>" PARENT_SCOPE)
endfunction()
