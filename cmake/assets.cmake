# Turns content/ into the assets folder beside bin/. Each tool rewrites only what changed.

set(assets ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${assets})
add_custom_target(assets ALL)

# Scenes are read as they are written.
file(RELATIVE_PATH scenes ${assets} ${PROJECT_SOURCE_DIR}/content/scenes)
file(CREATE_LINK ${scenes} ${assets}/scenes SYMBOLIC)

# Runs tools/build_<name>.py whenever it, its package tools/<name>/ or content/<name>/ changes.
function(add_assets name)
    cmake_parse_arguments(tool "" "" "ARGUMENTS;DEPENDS" ${ARGN})
    set(script ${PROJECT_SOURCE_DIR}/tools/build_${name}.py)
    file(GLOB found CONFIGURE_DEPENDS ${script})
    if(NOT found)
        return()
    endif()
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS content/${name}/* tools/${name}/*.py)
    # The list is an input too, so that removing a file counts as a change.
    file(CONFIGURE OUTPUT ${name}.inputs CONTENT "${inputs}")
    add_custom_command(OUTPUT ${name}.stamp
        COMMAND Python3::Interpreter -B ${script} ${tool_ARGUMENTS}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS ${script} ${inputs} ${CMAKE_BINARY_DIR}/${name}.inputs ${tool_DEPENDS}
        COMMENT "Making ${name} assets")
    add_custom_target(assets_${name} DEPENDS ${name}.stamp)
    add_dependencies(assets assets_${name})
endfunction()

set(icon_package ${PROJECT_SOURCE_DIR}/tools/icons/package.json ${PROJECT_SOURCE_DIR}/tools/icons/package-lock.json)
set(icons ${CMAKE_BINARY_DIR}/icons/node_modules/@iconify-json/game-icons/icons.json)
add_custom_command(OUTPUT ${icons}
    COMMAND ${CMAKE_COMMAND} -E copy ${icon_package} icons/
    COMMAND npm ci --prefix icons --ignore-scripts --prefer-offline --no-audit --no-fund --loglevel error
    COMMAND ${CMAKE_COMMAND} -E touch ${icons}
    DEPENDS ${icon_package}
    COMMENT "Installing the icon silhouettes")

add_assets(tables ARGUMENTS --out ${assets}/tables)
add_assets(art ARGUMENTS --icons ${icons} --out ${assets}/sprites DEPENDS ${icons})
add_assets(sound ARGUMENTS --out ${assets}/audio)
