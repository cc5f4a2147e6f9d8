# National ISDN-2 and DMS-100 call state machines, terminal initialisation
# and error handlers, on the shared dispatcher and error-handler frame.
add_library(ns_usa STATIC
  ${CMAKE_CURRENT_LIST_DIR}/usa/na_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/na_err.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/na_ti.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/ni2_u.cpp
  ${CMAKE_CURRENT_LIST_DIR}/usa/dms_u.cpp)
target_include_directories(ns_usa PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
target_link_libraries(ns_usa PUBLIC ns_etsi)
