# SPDX-License-Identifier: GPL-3.0-or-later
# Who the package names as its maintainer, for each way a builder may set DEBFULLNAME and DEBEMAIL.
#   cmake -DPACKAGE_BUILDER=packaging/PackageBuilder.cmake -P package-builder-test.cmake
cmake_minimum_required(VERSION 3.25)
include(${PACKAGE_BUILDER})

# Each case: DEBFULLNAME, DEBEMAIL, and the pattern the Maintainer field must match in full.
set(cases
  "Jana Nováková|jana@example.org|Jana Nováková <jana@example[.]org>"
  "|Jana Nováková <jana@example.org>|Jana Nováková <jana@example[.]org>"
  "Ignored Name|Jana Nováková <jana@example.org>|Jana Nováková <jana@example[.]org>"
  "|jana@example.org|Local build by [^ ]+ on [^ .]+ <jana@example[.]org>"
  "Jana Nováková||Jana Nováková <builder@[^ .]+[.]invalid>"
  "||Local build by [^ ]+ on [^ .]+ <builder@[^ .]+[.]invalid>")

set(failures 0)
foreach(case IN LISTS cases)
  string(REGEX MATCH "^([^|]*)[|]([^|]*)[|](.*)$" case "${case}")
  set(full_name "${CMAKE_MATCH_1}")
  set(email "${CMAKE_MATCH_2}")
  set(expected "${CMAKE_MATCH_3}")
  set(ENV{DEBFULLNAME} "${full_name}")
  set(ENV{DEBEMAIL} "${email}")
  name_package_builder(builder)
  if(NOT builder MATCHES "^${expected}$")
    message(SEND_ERROR "DEBFULLNAME='${full_name}' DEBEMAIL='${email}' gives '${builder}', not '${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  message(STATUS "every way of naming the builder gives the expected Maintainer")
endif()
