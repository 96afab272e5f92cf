# SPDX-License-Identifier: GPL-3.0-or-later
# The changelog's dates: quorvane_epoch_of_date and quorvane_format_epoch
# against GNU date, on the days where a calendar sum goes wrong first: the
# epoch, ends of months and years, leap days (2000 is a leap year, 2100 is
# not), and a date on either side of the 2038 limit of 32-bit time. An
# impossible date is refused.
#   cmake -DDATES=packaging/Dates.cmake -P dates-test.cmake
include(${DATES})

# Called again by itself with BAD_DATE, which must stop it.
if(DEFINED BAD_DATE)
    quorvane_epoch_of_date(${BAD_DATE} epoch)
    return()
endif()

set(failures 0)
foreach(date 1970-01-01 1999-12-31 2000-02-28 2000-02-29 2000-03-01 2024-01-31 2024-02-29
        2026-12-16 2038-01-19 2038-01-20 2100-02-28 2100-03-01 2399-12-31)
    quorvane_epoch_of_date(${date} epoch)
    quorvane_format_epoch(${epoch} "%a, %d %b %Y %H:%M:%S +0000" text)
    execute_process(COMMAND date -u -R -d "${date}" OUTPUT_VARIABLE expected OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND date -u +%s -d "${date}" OUTPUT_VARIABLE expected_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    if(NOT text STREQUAL expected OR NOT epoch STREQUAL expected_epoch)
        message(SEND_ERROR "${date}: ${epoch}, '${text}'; date(1) says ${expected_epoch}, '${expected}'")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

# SOURCE_DATE_EPOCH as the caller had it is left alone.
set(ENV{SOURCE_DATE_EPOCH} 12345)
quorvane_format_epoch(0 "%Y-%m-%d" text)
if(NOT text STREQUAL "1970-01-01" OR NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "12345")
    message(SEND_ERROR "quorvane_format_epoch gave '${text}' and left SOURCE_DATE_EPOCH at '$ENV{SOURCE_DATE_EPOCH}'")
    math(EXPR failures "${failures} + 1")
endif()

# A date that is not YYYY-MM-DD stops the configuration.
execute_process(COMMAND ${CMAKE_COMMAND} -DDATES=${DATES} -DBAD_DATE=2026-2-16 -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE bad_status OUTPUT_QUIET ERROR_VARIABLE bad_error)
if(bad_status EQUAL 0 OR NOT bad_error MATCHES "is not a date of the form YYYY-MM-DD")
    message(SEND_ERROR "quorvane_epoch_of_date accepted 2026-2-16: ${bad_error}")
    math(EXPR failures "${failures} + 1")
endif()

if(failures)
    message(FATAL_ERROR "${failures} of the date checks failed")
endif()
message(STATUS "dates agree with date(1)")
