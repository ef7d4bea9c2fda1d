// BackEndGameInfo: developer test handlers of the backend's tables: inserts (with a nested
// map), the table list, public reads with paging, a private read, a read by a player's key,
// an update and a delete, on the sample table "custom" and the older cash layout. Debug builds
// only.
#pragma once

#ifndef NDEBUG

#include <string>

#include "platform/object.h"

class BackEndGameInfoTest;
class BackendClient;
class LinkList;

class BackEndGameInfo : public Component {
 public:
  void DeclareLinks(LinkList& links) const override;
  // Links, set in the scene (the row-key look-up is BackEndGameInfoTest's; it reads only).
  BackendClient* backend = nullptr;
  BackEndGameInfoTest* rowKeys = nullptr;
  // Settings of the scene: the row the delete names and the player whose rows are read.
  std::string deleteKey;
  std::string gamerIndateKey;

  // The paging key of OnClickPublicContentsNext: "" before the first page.
  std::string firstKey;

  void OnClickInsertData();
  void OnClickInsertData_Schedule();
  void OnClickInsertData_Cash();
  void OnClickGetTableList();
  void OnClickPublicContents();
  void OnClickPublicContents_Cash();
  void OnClickPrivateContents(const std::string& _tableName);
  void OnClickPublicContentsNext();
  void OnClickGetPrivateContents();
  void OnClickGetPublicContentsByGamerIndate();
  void OnClickGameInfoUpdate();
  void OnClickGameInfoDelete();

 private:
  void ReadOne(const std::string& table, bool logKey);
};

#endif  // NDEBUG
