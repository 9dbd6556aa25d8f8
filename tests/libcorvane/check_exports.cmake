cmake_minimum_required(VERSION 3.25)
# Fails when libcorvane.so exports a name outside its documented boundary.
# Run as: cmake -DLIBRARY=<path> -DNM=<nm> -P check_exports.cmake

set(plain
  corvane_initialize corvane_stop corvane_terminate corvane_set_background_routes_updating
  corvane_free corvane_shutdown_protobuf_library corvane_steady_clock_now
  corvane_steady_clock_elapsed_ms corvane_set_allow_multibridge_routes corvane_use_high_udp_ports
  corvane_details_set_qualitative_socket_qos
  corvane_error_to_string corvane_get_error_string corvane_log_set_debug_handler
  corvane_log_set_warning_handler corvane_log_set_error_handler
  corvane_start corvane_get_start_progress
  corvane_create_connection corvane_start_connection corvane_send_payload corvane_send_tcp_fin
  corvane_send_tcp_rst corvane_suspend_downstream corvane_close_connection
  corvane_callback_connection_rejected corvane_callback_connection_payload_received
  corvane_callback_connection_upstream_buffer_state_changed corvane_callback_connection_ping_measured
  corvane_callback_connection_tcp_fin_received corvane_callback_connection_tcp_rst_received
  corvane_callback_connection_close_initiated corvane_callback_connection_closed
  corvane_callback_connection_socket_created corvane_callback_connection_socket_rtt_measured
  corvane_callback_connection_socket_closed corvane_callback_file_descriptor_created
  corvane_callback_file_descriptor_closed corvane_callback_file_descriptor_async_read_some
  corvane_details_callback_connection_rtt_spike_detected
  corvane_get_ip_geo_location corvane_enumerate_update_servers corvane_parse_update_response
  corvane_set_webservice_addresses corvane_get_best_webservice_endpoint
  corvane_webservice_get_server_events corvane_webservice_mark_alert_as_read
  corvane_webservice_on_authentication_expired corvane_webservice_on_alert_received)

set(cxx_prefixes
  "libcorvane::LowerPingProtocols::m_user_protocols"
  "libcorvane::LowerPingProtocols::m_remote_protocols"
  "libcorvane::UpperPingProtocols::m_user_protocols"
  "libcorvane::UpperPingProtocols::m_remote_protocols"
  "libcorvane::HttpRequestUserData::"
  "vtable for libcorvane::HttpRequestUserData"
  "typeinfo for libcorvane::HttpRequestUserData"
  "typeinfo name for libcorvane::HttpRequestUserData"
  "libcorvane::get_best_initial_routes("
  "libcorvane::get_ping_from_client_to_bridge("
  "libcorvane::get_ping_from_bridge_to_bridge("
  "libcorvane::get_ping_from_bridge_to_final("
  "libcorvane::App::"
  "libcorvane::RsaPublicKey::"
  "libcorvane::get_webservice_endpoints__threadsafe("
  "libcorvane::ping_webservices_and_sort_by_ping__threadsafe("
  "libcorvane::corvane_ping_routes("
  "libcorvane::set_multi_internet_interfaces(")

execute_process(COMMAND "${NM}" -D --defined-only -C "${LIBRARY}"
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(bad "")
set(count 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[0-9a-f]+ ([A-Za-z]) (.+)$")
    continue()
  endif()
  set(kind "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  if(kind STREQUAL "A")  # version node
    continue()
  endif()
  math(EXPR count "${count} + 1")
  if(name IN_LIST plain)
    continue()
  endif()
  set(ok FALSE)
  foreach(prefix IN LISTS cxx_prefixes)
    string(FIND "${name}" "${prefix}" pos)
    if(pos EQUAL 0)
      set(ok TRUE)
      break()
    endif()
  endforeach()
  if(NOT ok)
    list(APPEND bad "${name}")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "libcorvane exports nothing")
endif()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "libcorvane exports names outside its boundary:\n  ${text}")
endif()
message(STATUS "libcorvane exports ${count} names, all documented")
