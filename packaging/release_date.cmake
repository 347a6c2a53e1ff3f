# The release's date, read from the newest entry of the changelog, where each
# release is dated (" -- Name <mail>  Tue, 01 Jan 2002 00:00:00 +0000"): the one
# reader of it. Included, it sets release_date_iso ("2002-01-01") and
# release_date_epoch (seconds since 1970 in universal time); run as a script,
# cmake -P release_date.cmake, it prints the seconds, for SOURCE_DATE_EPOCH.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
file(STRINGS ${changelog} release_line REGEX "^ -- .*  [A-Z][a-z][a-z], " LIMIT_COUNT 1)
if(NOT release_line MATCHES
   ",  *([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
  message(FATAL_ERROR "the changelog's newest entry has no date: ${release_line}")
endif()
set(day ${CMAKE_MATCH_1})
set(month_name ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(hours ${CMAKE_MATCH_4})
set(minutes ${CMAKE_MATCH_5})
set(seconds ${CMAKE_MATCH_6})
set(zone_sign ${CMAKE_MATCH_7})
set(zone_hours ${CMAKE_MATCH_8})
set(zone_minutes ${CMAKE_MATCH_9})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month)
math(EXPR month "${month} + 1")

# Days from 1970-01-01 to the date, counting years from March so that the
# leap day falls last (the proleptic Gregorian calendar).
if(month LESS_EQUAL 2)
  math(EXPR march_year "${year} - 1")
  math(EXPR march_month "${month} + 9")
else()
  set(march_year ${year})
  math(EXPR march_month "${month} - 3")
endif()
math(EXPR era "${march_year} / 400")
math(EXPR year_of_era "${march_year} - ${era} * 400")
math(EXPR day_of_year "(153 * ${march_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
# A zone east of Greenwich is ahead of universal time.
math(EXPR release_date_epoch
     "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds} - ${zone_sign}1 * (${zone_hours} * 3600 + ${zone_minutes} * 60)")

string(LENGTH ${month} month_digits)
string(LENGTH ${day} day_digits)
if(month_digits EQUAL 1)
  set(month 0${month})
endif()
if(day_digits EQUAL 1)
  set(day 0${day})
endif()
set(release_date_iso ${year}-${month}-${day})

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${release_date_epoch})
endif()
