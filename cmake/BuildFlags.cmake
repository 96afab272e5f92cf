# SPDX-License-Identifier: GPL-3.0-or-later
# Flags for builds that are shipped: the release and package presets turn
# both options on; the dev, asan and fuzz presets leave them off.
#
# QUORVANE_HARDENING gives the flags that Debian's dpkg-buildflags gives with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all: fortified string and memory
# functions, stack protection, position-independent executables, and
# read-only relocations resolved at start-up. _FORTIFY_SOURCE only works with
# optimisation (glibc warns without it), so a Debug build gets no FORTIFY.
#
# QUORVANE_REPRODUCIBLE maps the source and build folders to fixed names in
# debugging information and in __FILE__, so that no path of the machine that
# built the program is left in it, and -Wdate-time refuses __DATE__ and
# __TIME__. Debugging a build from another folder then needs gdb's
# "set substitute-path". The tools that the build runs get the build's
# SOURCE_DATE_EPOCH: Qt's rcc stores a time for each file of a resource, the
# file's own unless SOURCE_DATE_EPOCH is set, and a fresh checkout's files
# are as new as the checkout.
option(QUORVANE_HARDENING "Build with Debian's hardening flags" OFF)
option(QUORVANE_REPRODUCIBLE "Leave no build path or build time in the binaries" OFF)

if(QUORVANE_HARDENING)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>
        -fstack-protector-strong -Wformat -Werror=format-security)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

if(QUORVANE_REPRODUCIBLE)
    # The last map that matches wins, so a build folder inside the source
    # folder is named by the second.
    add_compile_options(
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
        -ffile-prefix-map=${PROJECT_BINARY_DIR}=build
        -Wdate-time)
endif()

# quorvane_date_custom_commands(FOLDER): with QUORVANE_REPRODUCIBLE, the
# commands that the build runs for FOLDER and the folders below it (Qt's rcc
# among them) get the build's SOURCE_DATE_EPOCH. Not for the top folder,
# whose commands include CMake's own re-run, which must see a new commit.
function(quorvane_date_custom_commands folder)
    if(NOT QUORVANE_REPRODUCIBLE)
        return()
    endif()
    set_property(DIRECTORY ${folder} PROPERTY RULE_LAUNCH_CUSTOM
        "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${QUORVANE_SOURCE_DATE_EPOCH}")
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        quorvane_date_custom_commands(${subfolder})
    endforeach()
endfunction()
