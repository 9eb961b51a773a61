# The country flags the game lists (assets/Countries.json), copied at configure time from Debian's
# iso-flags-png-320x240 (installed by scripts/install-deps) into <build>/art as "flag_<code>.png", the
# textures of the sprite pack "Images/Packed/ui_analytical+leaderboard". A missing flag is a warning:
# the game then shows that country without its flag.
set(PIMO_FLAG_SOURCE "/usr/share/iso-flags-png-320x240" CACHE PATH "Folder of the 320x240 ISO country flags")
set(PIMO_ART_DIR "${CMAKE_BINARY_DIR}/art")
file(MAKE_DIRECTORY "${PIMO_ART_DIR}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/Countries.json")
file(READ "${PROJECT_SOURCE_DIR}/assets/Countries.json" pimo_countries)
string(JSON pimo_country_count LENGTH "${pimo_countries}" countryDataList)
math(EXPR pimo_country_last "${pimo_country_count} - 1")
set(pimo_missing_flags "")
foreach(i RANGE ${pimo_country_last})
  string(JSON code GET "${pimo_countries}" countryDataList ${i} countryCode)
  string(TOLOWER "${code}" code)
  if(EXISTS "${PIMO_FLAG_SOURCE}/${code}.png")
    configure_file("${PIMO_FLAG_SOURCE}/${code}.png" "${PIMO_ART_DIR}/flag_${code}.png" COPYONLY)
  else()
    list(APPEND pimo_missing_flags "${code}")
  endif()
endforeach()
if(pimo_missing_flags)
  message(WARNING "No flag in ${PIMO_FLAG_SOURCE} for: ${pimo_missing_flags} (run scripts/install-deps)")
endif()
