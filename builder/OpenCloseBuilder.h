#pragma once
// Entering the builder scene from the garage and leaving it for the garage's craft face.
class OpenCloseBuilder {
 public:
  OpenCloseBuilder() = delete;
  static void Open();
  static void Close();
};
