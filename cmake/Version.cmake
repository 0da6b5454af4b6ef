# SPDX-License-Identifier: MIT
# The version of a build. A release is built from its tag (vX.Y.Z on HEAD)
# or from a source tree without git, and is project()'s version. Any other
# commit of a checkout is a snapshot after the last release, named as
# git describe names it:
#   X.Y.Z+gitN.HASH
# X.Y.Z the last release tag reachable from HEAD (project()'s version when
# there is none), N the commits since that tag (since the start without
# one), HASH the commit. dpkg and apt sort it above X.Y.Z and below any
# later release, and a later commit of the branch (more commits) above an
# earlier one, so that installing a package of a newer checkout upgrades
# the installed one. The commit's date (UTC) is the snapshot's date. The
# date is left out of the version itself: the manual pages' footers have
# room for about 35 characters of "Lumic VERSION" in 80 columns.

# lumic_version(RELEASE x.y.z DATE yyyy-mm-dd SOURCE_DIR dir
#               VERSION_VAR v DATE_VAR d KIND_VAR k)
# Sets v to the version, d to the release's or the commit's date and k to
# "stable" for a release or "snapshot".
function(lumic_version)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "RELEASE;DATE;SOURCE_DIR;VERSION_VAR;DATE_VAR;KIND_VAR" "")
  set(version ${arg_RELEASE})
  set(date ${arg_DATE})
  set(kind stable)

  find_package(Git QUIET)
  set(in_checkout FALSE)
  if(GIT_FOUND)
    # Only a checkout of this tree counts, not a source tarball unpacked
    # inside some other repository.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                    WORKING_DIRECTORY ${arg_SOURCE_DIR}
                    RESULT_VARIABLE status OUTPUT_VARIABLE top
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(status EQUAL 0)
      file(REAL_PATH ${top} top)
      file(REAL_PATH ${arg_SOURCE_DIR} source)
      if(top STREQUAL source)
        set(in_checkout TRUE)
      endif()
    endif()
  endif()

  if(in_checkout)
    macro(lumic_git out)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${GIT_EXECUTABLE} ${ARGN}
                      WORKING_DIRECTORY ${arg_SOURCE_DIR}
                      RESULT_VARIABLE git_status OUTPUT_VARIABLE ${out}
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT git_status EQUAL 0)
        set(${out} "")
      endif()
    endmacro()

    lumic_git(tag describe --tags --exact-match --match "v[0-9]*" HEAD)
    if(tag)
      string(REGEX REPLACE "^v" "" version ${tag})
      if(NOT version STREQUAL arg_RELEASE)
        message(WARNING "HEAD is tagged ${tag}, but project() says ${arg_RELEASE}")
      endif()
    else()
      lumic_git(hash rev-parse --short=7 HEAD)
      lumic_git(day log -1 --format=%cd --date=format-local:%Y%m%d HEAD)
      lumic_git(last describe --tags --abbrev=0 --match "v[0-9]*" HEAD)
      if(last)
        string(REGEX REPLACE "^v" "" base ${last})
        lumic_git(count rev-list --count ${last}..HEAD)
      else()
        set(base ${arg_RELEASE})
        lumic_git(count rev-list --count HEAD)
      endif()
      if(hash AND day AND count)
        set(version "${base}+git${count}.${hash}")
        string(REGEX REPLACE "^(....)(..)(..)$" "\\1-\\2-\\3" date ${day})
        set(kind snapshot)
      endif()
    endif()
  endif()

  set(${arg_VERSION_VAR} ${version} PARENT_SCOPE)
  set(${arg_DATE_VAR} ${date} PARENT_SCOPE)
  set(${arg_KIND_VAR} ${kind} PARENT_SCOPE)
endfunction()

# Configures the build again when HEAD moves (a commit, a checkout, a pull),
# so that the version follows it.
function(lumic_version_follow_head source_dir)
  find_package(Git QUIET)
  if(NOT GIT_FOUND)
    return()
  endif()
  set(watched HEAD packed-refs)
  execute_process(COMMAND ${GIT_EXECUTABLE} symbolic-ref -q HEAD
                  WORKING_DIRECTORY ${source_dir}
                  OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(branch)
    list(APPEND watched ${branch})
  endif()
  foreach(ref IN LISTS watched)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path ${ref}
                    WORKING_DIRECTORY ${source_dir}
                    RESULT_VARIABLE status OUTPUT_VARIABLE path
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(status EQUAL 0 AND EXISTS ${path})
      set_property(DIRECTORY ${source_dir} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    endif()
  endforeach()
endfunction()

# cmake -DRELEASE=x.y.z -DDATE=yyyy-mm-dd -DSOURCE_DIR=dir -P Version.cmake
# prints "VERSION DATE KIND" (for the tests of the scheme).
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  lumic_version(RELEASE ${RELEASE} DATE ${DATE} SOURCE_DIR ${SOURCE_DIR}
                VERSION_VAR version DATE_VAR date KIND_VAR kind)
  message("${version} ${date} ${kind}")
endif()
