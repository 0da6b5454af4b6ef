# SPDX-License-Identifier: MIT
# What Windows reads from a program file besides its code: the application
# manifest, the version resource (Explorer's Properties > Details, the
# installer's Add/Remove Programs entry) and the program's icon.
#
# lumic_win32_resources(<target> NAME <product name> DESCRIPTION <text>
#                       [ICON <icon name>] [GUI])
# Generates <target>.rc in the calling directory's build folder and adds it
# to <target> (call it where the target is made):
#   - the manifest (resource 1 of type RT_MANIFEST): the Windows versions
#     the program was made for, no elevation (asInvoker); for a GUI
#     program also the common controls version 6 (the visual styles),
#     per-monitor (v2) DPI awareness and UTF-8 as the process's code page;
#   - VERSIONINFO: PROJECT_VERSION's X.Y.Z as the numbers X,Y,Z,0, the
#     whole version (a snapshot's +gitN.HASH with it) as the strings, and
#     the pre-release flag on a snapshot;
#   - with ICON, packaging/icons/<icon name>.svg as icon resource 1 (the
#     one Explorer shows): an .ico of 16, 32, 48 and 256 pixels made at
#     build time by lumic_win32_icon() below.
# Nothing happens for other targets than Windows.

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  # (Only allowed at file scope, not inside the function.)
  enable_language(RC)
endif()

set(LUMIC_WIN32_ICON_SIZES 16 32 48 256)

# lumic_win32_icon(<out_var> <icon name>)
# Sets <out_var> to icons/<icon name>.ico in the calling directory's build
# folder, made by a custom command there (once for the directory, however
# many targets ask for it): packaging/icons/<icon name>.svg rendered by
# rsvg-convert at each size and put together by icotool (icoutils).
function(lumic_win32_icon out_var name)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(ico ${dir}/${name}.ico)
  set(${out_var} ${ico} PARENT_SCOPE)
  get_directory_property(made LUMIC_WIN32_ICONS)
  if(ico IN_LIST made)
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY LUMIC_WIN32_ICONS ${ico})

  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(ICOTOOL icotool REQUIRED)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/${name}.svg)
  if(NOT EXISTS ${svg})
    message(FATAL_ERROR "lumic_win32_icon: no icon ${svg}")
  endif()
  set(render)
  set(pngs)
  foreach(size IN LISTS LUMIC_WIN32_ICON_SIZES)
    set(png ${dir}/${name}-${size}.png)
    list(APPEND render COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg})
    # The 256-pixel image is kept as PNG inside the .ico, as Windows
    # expects it (a bitmap that size would take a quarter of a megabyte).
    if(size EQUAL 256)
      list(APPEND pngs --raw=${png})
    else()
      list(APPEND pngs ${png})
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${ico}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    ${render}
    COMMAND ${ICOTOOL} --create --output=${ico} ${pngs}
    DEPENDS ${svg}
    COMMENT "Making the icon ${name}.ico"
    VERBATIM)
endfunction()

function(lumic_win32_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GUI" "NAME;DESCRIPTION;ICON" "")
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
    return()
  endif()
  if(NOT arg_NAME OR NOT arg_DESCRIPTION)
    message(FATAL_ERROR "lumic_win32_resources(${target}): NAME and DESCRIPTION are required")
  endif()
  if(NOT PROJECT_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)")
    message(FATAL_ERROR "lumic_win32_resources: no X.Y.Z at the start of the version ${PROJECT_VERSION}")
  endif()
  set(numbers "${CMAKE_MATCH_1},${CMAKE_MATCH_2},${CMAKE_MATCH_3},0")
  set(dotted "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.0")
  set(flags 0)
  if(LUMIC_RELEASE_KIND STREQUAL "snapshot")
    set(flags VS_FF_PRERELEASE)
  endif()

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  file(MAKE_DIRECTORY ${dir})

  # The manifest. The common controls 6 give the visual styles and the
  # controls' newer messages; a window that is DPI-aware draws itself
  # sharply at every monitor's scale instead of being stretched as a
  # bitmap.
  #
  # UTF-8 as the process's code page (Windows 10 1903 and later) makes the
  # narrow ("A") calls and the C library's narrow file functions take and
  # give UTF-8, as the code inside does: a GUI program gains from it where
  # a library passes a UTF-8 name on. A console program gets none of it:
  # lumic reads its arguments wide (wmain), turns every name into UTF-16
  # itself and reads and writes bytes in binary mode, so there is nothing
  # for the code page to help with; and the C runtime (msvcrt) knows no
  # UTF-8 locale, so that all it could do is change what little the runtime
  # converts on its own (its narrow environment) under lumic's byte-exact
  # output. Nor does DPI awareness concern it: the console host draws its
  # window, not the program.
  set(windows_settings "")
  set(dependency "")
  if(arg_GUI)
    set(windows_settings [=[
  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>
      <activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>
    </windowsSettings>
  </application>
]=])
    set(dependency [=[
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                        processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
]=])
  endif()
  string(REPLACE "&" "&amp;" xml_description "${arg_DESCRIPTION}")
  string(REPLACE "<" "&lt;" xml_description "${xml_description}")
  set(manifest ${dir}/${target}.manifest)
  # The supportedOS ids: Windows 10 and 11, 8.1, 8, 7 (without them
  # Windows treats the program as one made for Vista, and lies to it
  # about the version it runs on).
  file(CONFIGURE OUTPUT ${manifest} @ONLY CONTENT [=[
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="Lumic.@target@" version="@dotted@" processorArchitecture="amd64"/>
  <description>@xml_description@</description>
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security>
      <requestedPrivileges>
        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">
    <application>
      <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>
      <supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>
      <supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>
      <supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>
    </application>
  </compatibility>
@windows_settings@@dependency@</assembly>
]=])

  set(depends ${manifest})
  set(icon_line "")
  if(arg_ICON)
    lumic_win32_icon(ico ${arg_ICON})
    list(APPEND depends ${ico})
    set(icon_line "1 ICON \"${ico}\"")
  endif()

  # RC strings double their quotes.
  foreach(var arg_NAME arg_DESCRIPTION PROJECT_VERSION)
    string(REPLACE "\"" "\"\"" rc_${var} "${${var}}")
  endforeach()
  set(rc ${dir}/${target}.rc)
  file(CONFIGURE OUTPUT ${rc} @ONLY CONTENT [=[
// Generated by cmake/Win32Resources.cmake for @target@.
#pragma code_page(65001)
#include <winver.h>

1 24 "@manifest@"
@icon_line@

1 VERSIONINFO
FILEVERSION @numbers@
PRODUCTVERSION @numbers@
FILEFLAGSMASK VS_FFI_FILEFLAGSMASK
FILEFLAGS @flags@
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_APP
FILESUBTYPE VFT2_UNKNOWN
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904B0"
    BEGIN
      VALUE "CompanyName", "The Lumic project"
      VALUE "FileDescription", "@rc_arg_DESCRIPTION@"
      VALUE "FileVersion", "@rc_PROJECT_VERSION@"
      VALUE "InternalName", "@target@"
      VALUE "LegalCopyright", "Copyright (c) 2026 The Lumic project authors (MIT License)"
      VALUE "OriginalFilename", "@target@.exe"
      VALUE "ProductName", "@rc_arg_NAME@"
      VALUE "ProductVersion", "@rc_PROJECT_VERSION@"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1200
  END
END
]=])
  # (The manifest is no source of the target: CMake would try to embed it
  # by itself.) windres reports no dependencies of its own.
  target_sources(${target} PRIVATE ${rc})
  if(arg_ICON)
    target_sources(${target} PRIVATE ${ico})
  endif()
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
endfunction()
