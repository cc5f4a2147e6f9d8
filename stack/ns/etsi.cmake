# ETSI call state machine: error-handler frame and ETSI handler, shared call
# dispatcher with the restart procedure, and the ETSI call states.
add_library(ns_etsi STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ns_errh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ns_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ets_err.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ets_csc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/europe/ets_u.cpp)
target_include_directories(ns_etsi PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../..)
# The codec's tables and engines; the core (ns_core.h) is linked by the
# users of the library, as for the codec.
target_link_libraries(ns_etsi PUBLIC ns_codec stack_l4i)
