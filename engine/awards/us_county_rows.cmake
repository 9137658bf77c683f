# Turns the US county list (a TSV file: a header line, then state, county and counts_as a row)
# into a C++ source of the rows, so that the program carries the list and reads no file for it.
# Run in script mode: cmake -DLIST=<tsv> -DOUTPUT=<cpp> -P us_county_rows.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT LIST OR NOT OUTPUT)
  message(FATAL_ERROR "us_county_rows.cmake needs -DLIST=<tsv> and -DOUTPUT=<cpp>")
endif()
file(READ "${LIST}" text)
# CMake's lists split on semicolons and keep bracketed parts together; C++ strings need quotes and
# backslashes escaped: the list holds none of them, and a change that brings one in is refused
# here rather than compiled wrong.
foreach(character ";" "[" "]" "\"" "\\")
  string(FIND "${text}" "${character}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "${LIST} holds the character ${character}, which the county table can't take")
  endif()
endforeach()
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
list(POP_FRONT lines header)
if(NOT header STREQUAL "state\tcounty\tcounts_as")
  message(FATAL_ERROR "${LIST} does not start with the header line state, county, counts_as")
endif()
set(rows "")
set(count 0)
set(number 1)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields size)
  if(NOT size EQUAL 3)
    message(FATAL_ERROR "${LIST}:${number}: ${size} columns instead of 3")
  endif()
  list(GET fields 0 state)
  list(GET fields 1 county)
  list(GET fields 2 target)
  if(NOT state MATCHES "^[A-Z][A-Z]$" OR county STREQUAL "" OR target STREQUAL "")
    message(FATAL_ERROR "${LIST}:${number}: a state of two capitals, a county and a target needed")
  endif()
  string(APPEND rows "    {\"${state}\", \"${county}\", \"${target}\"},\n")
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE "${OUTPUT}" "// Made by engine/awards/us_county_rows.cmake from the US county list; edit the list, not this.
#include \"engine/awards/us_county_rows.h\"

namespace engine {
namespace {

constexpr UsCountyRow kRows[${count}] = {
${rows}};

}  // namespace

std::span<const UsCountyRow> UsCountyRows() {
  return kRows;
}

}  // namespace engine
")
