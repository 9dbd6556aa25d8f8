cmake_minimum_required(VERSION 3.25)
# Fails when libcorvane.so exports a name outside its documented boundary, or
# keeps a private copy of a Boost static that a host using Asio instantiates
# as well (the host and the library must share one).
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
  corvane_callback_connection_packets_counted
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
  "libcorvane::RepeatedLine::"
  "libcorvane::get_webservice_endpoints__threadsafe("
  "libcorvane::ping_webservices_and_sort_by_ping__threadsafe("
  "libcorvane::corvane_ping_routes("
  "libcorvane::set_multi_internet_interfaces(")

# Boost data shared with the host: exported as unique objects, never local.
set(shared_statics
  "^(guard variable for )?boost::asio::detail::call_stack<.*>::top_$"
  "^boost::asio::detail::keyword_tss_ptr<.*>::value_$"
  "^(guard variable for )?boost::asio::detail::(execution_context_)?service_base<.*>::id$"
  "^(guard variable for )?boost::asio::detail::posix_global_impl<.*>::(instance_|init_once_|static_ptr_)$"
  "^(guard variable for )?boost::asio::detail::get_signal_state\\(\\)::state$"
  "^(guard variable for )?boost::asio::execution::.*::(fns|fns_with_execute)$"
  "^(guard variable for )?boost::asio::(ssl::)?error::get_[a-z]+_category\\(\\)::instance$"
  "^(guard variable for )?boost::asio::ssl::detail::openssl_init<.*>::instance_$"
  "^(guard variable for )?boost::asio::ssl::detail::openssl_init_base::instance\\(\\)::init$"
  "^(guard variable for )?boost::system::detail::cat_holder<.*>::(generic|system)_category_instance$"
  "^(guard variable for )?boost::system::detail::to_std_category\\(.*\\)::(generic_instance|system_instance|map_|map_mx_)$")

# Hidden in every object that instantiates them, so neither side can export
# them; neither is told apart by address. Asio first declares epoll_reactor
# outside its default-visibility region, and services are keyed by their
# typeid, not by the id object; the property tables of any_executor hang off
# hidden property types and are only called through.
set(hidden_everywhere
  "execution_context_service_base<boost::asio::detail::epoll_reactor>::id$"
  "::prop_fns_table<.*>\\(\\)::fns$")

function(is_shared_static name out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(pattern IN LISTS hidden_everywhere)
    if(name MATCHES "${pattern}")
      return()
    endif()
  endforeach()
  foreach(pattern IN LISTS shared_statics)
    if(name MATCHES "${pattern}")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

execute_process(COMMAND "${NM}" -C "${LIBRARY}"
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(private_copies "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ ([bdrs]) (.+)$")
    is_shared_static("${CMAKE_MATCH_2}" shared)
    if(shared)
      list(APPEND private_copies "${CMAKE_MATCH_2}")
    endif()
  endif()
endforeach()
if(private_copies)
  list(JOIN private_copies "\n  " text)
  message(FATAL_ERROR "libcorvane keeps private copies of statics the host shares:\n  ${text}")
endif()

execute_process(COMMAND "${NM}" -D --defined-only -C "${LIBRARY}"
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(bad "")
set(count 0)
set(shared_count 0)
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
  if(kind MATCHES "^[uBDV]$")
    is_shared_static("${name}" shared)
    if(shared)
      math(EXPR shared_count "${shared_count} + 1")
      continue()
    endif()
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
if(shared_count EQUAL 0)
  message(FATAL_ERROR "libcorvane shares no Asio statics with its host")
endif()
message(STATUS "libcorvane exports ${count} names, all documented (${shared_count} shared Boost statics)")
