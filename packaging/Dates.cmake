# SPDX-License-Identifier: GPL-3.0-or-later
# Dates for the package and the manual pages, computed without asking the
# clock, so that one commit always builds the same bytes.

# quorvane_epoch_of_date(DATE OUT): the seconds from 1970-01-01 to midnight
# UTC at the start of DATE (YYYY-MM-DD), by the Gregorian calendar.
function(quorvane_epoch_of_date date out)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([01][0-9])-([0-3][0-9])$")
        message(FATAL_ERROR "'${date}' is not a date of the form YYYY-MM-DD")
    endif()
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    # Leading zeros dropped, so that no number is read as octal.
    foreach(part year month day)
        string(REGEX REPLACE "^0+([0-9])" "\\1" ${part} "${${part}}")
    endforeach()
    # Days from 1970-01-01: years counted from March, so that the leap day
    # ends a year; 146,097 days make 400 years.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
        "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR seconds "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# quorvane_format_epoch(EPOCH FORMAT OUT): EPOCH as string(TIMESTAMP) formats
# it in UTC. string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH when
# that is set, so it is set for the call and restored after.
function(quorvane_format_epoch epoch format out)
    set(had_epoch FALSE)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(had_epoch TRUE)
        set(saved $ENV{SOURCE_DATE_EPOCH})
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP text "${format}" UTC)
    if(had_epoch)
        set(ENV{SOURCE_DATE_EPOCH} ${saved})
    else()
        unset(ENV{SOURCE_DATE_EPOCH})
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# quorvane_source_date_epoch(FALLBACK OUT): the time that the build gives
# everything dated in it. SOURCE_DATE_EPOCH when the environment sets it;
# otherwise the date of the last commit, and then the project is configured
# again when a commit is made; outside a git checkout, FALLBACK.
function(quorvane_source_date_epoch fallback out)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a whole number: $ENV{SOURCE_DATE_EPOCH}")
        endif()
        set(${out} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
        return()
    endif()
    find_package(Git QUIET)
    if(Git_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE epoch RESULT_VARIABLE failed
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(NOT failed AND epoch MATCHES "^[0-9]+$")
            # The reflog of HEAD changes with every commit, checkout and reset.
            execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE reflog OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(reflog AND EXISTS "${reflog}")
                set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${reflog}")
            endif()
            set(${out} ${epoch} PARENT_SCOPE)
            return()
        endif()
    endif()
    set(${out} ${fallback} PARENT_SCOPE)
endfunction()
