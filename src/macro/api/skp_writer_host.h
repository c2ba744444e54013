// Hands the SketchUp writer the table of functions that macro libraries get.
#pragma once

namespace zk::api {

void RegisterSkpWriterHost();

}  // namespace zk::api
