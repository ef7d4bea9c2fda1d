// The cloud row mirror against a backend that records every call: what a load takes from the
// reply shapes, what a push sends, and that nothing is pushed before a load succeeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "online/back_end_game_info_test.h"
#include "platform/log.h"
#include "tests/online/log_lines.h"
#include "tests/support/null_backend.h"

namespace {

// Drives a BackEndGameInfoTest through its load handler and its setters against a scripted
// backend, then checks the recorded calls, the cached values and the log. The row tests queue
// replies in `reads`, pick a `writeReply` and start with OnClickPrivateContents_Cash, since a
// setter sends nothing until a load has succeeded. After that a setter reads the table again
// before it writes, so a push shows up as a read followed by an update or an insert. Calls stay in
// the order they were made, which lets an op list prove that a step was skipped.
struct Call {
  std::string op;
  std::string inDate;
  BackendParams params;
};

class RecordingBackend : public NullBackend {
 public:
  std::deque<BackendReply> reads;  // each read takes the next; when empty, `lastRead` again
  // Repeats until new replies are queued, so one queued row also serves the reads that later
  // setters make. Before the first queued read it is a default-constructed reply.
  BackendReply lastRead;
  BackendReply writeReply = Reply("200", nlohmann::json{{"inDate", "new-key"}});
  std::vector<Call> calls;

  static BackendReply Reply(std::string status, nlohmann::json body = nullptr,
                            std::string message = "") {
    BackendReply reply;
    reply.statusCode = status;
    reply.success = status == "200" || status == "204";
    reply.message = std::move(message);
    if (!body.is_null()) reply.body = body.dump();
    reply.json = std::move(body);
    // contains() is false for anything but an object, so a null body passes through here. Only a
    // top-level key is copied; the keys inside `rows` stay in the JSON for the code under test to
    // find.
    if (reply.json.contains("inDate")) reply.inDate = reply.json["inDate"].get<std::string>();
    return reply;
  }

  BackendReply GetPrivateContents(std::string_view) override {
    calls.push_back({"read", "", {}});
    if (reads.empty()) return lastRead;
    lastRead = reads.front();
    reads.pop_front();
    return lastRead;
  }
  BackendReply Insert(std::string_view, const BackendParams& params) override {
    calls.push_back({"insert", "", params});
    return writeReply;
  }
  BackendReply Update(std::string_view, std::string_view inDate,
                      const BackendParams& params) override {
    calls.push_back({"update", std::string(inDate), params});
    return writeReply;
  }
  std::vector<std::string> Ops() const {
    std::vector<std::string> ops;
    for (const Call& c : calls) ops.push_back(c.op);
    return ops;
  }
};

// Builds one row in typed form: numbers travel as decimal text under N and strings under S, so a
// cash of 500 becomes {"Cash": {"N": "500"}}. Hint comes before timeleap here and in Mirror, the
// reverse of their order in the pushed params.
nlohmann::json Row(int cash, int hint, int timeleap, int room, std::string inDate) {
  auto n = [](int v) { return nlohmann::json{{"N", std::to_string(v)}}; };
  return {{"Cash", n(cash)},
          {"Hint", n(hint)},
          {"Timeleap", n(timeleap)},
          {"RoomExtend", n(room)},
          {"inDate", {{"S", inDate}}}};
}

nlohmann::json Rows(std::vector<nlohmann::json> rows) { return {{"rows", rows}}; }

class CloudRowTest : public ::testing::Test {
 protected:
  RecordingBackend backend;
  BackEndGameInfoTest info;
  void SetUp() override {
    info.backend = &backend;
    // The recent lines belong to the process, not to the fixture, so a line from an earlier test
    // could otherwise satisfy LogHas.
    Log::ClearRecent();
  }
  void Mirror(int cash, int hint, int timeleap, int room) const {
    EXPECT_EQ(info.GetPlayerCash(), cash);
    EXPECT_EQ(info.GetPlayerHint(), hint);
    EXPECT_EQ(info.GetPlayerTimeleap(), timeleap);
    EXPECT_EQ(info.GetPlayerRoomExtend(), room);
  }
};

TEST_F(CloudRowTest, APlayerWithoutARowGetsFourZerosAndTheNextPushFindsIt) {
  // The first reply answers the load and leads to the insert; the second answers the read that
  // SetPlayerHint makes before its update.
  backend.reads = {RecordingBackend::Reply("200", Rows({})),
                   RecordingBackend::Reply("200", Rows({Row(0, 0, 0, 0, "new-key")}))};
  info.OnClickPrivateContents_Cash();
  EXPECT_TRUE(info.IsRowLoaded());
  Mirror(0, 0, 0, 0);
  ASSERT_EQ(backend.Ops(), (std::vector<std::string>{"read", "insert"}));
  EXPECT_EQ(backend.calls[1].params,
            (BackendParams{{"Cash", 0}, {"Timeleap", 0}, {"Hint", 0}, {"RoomExtend", 0}}));
  EXPECT_TRUE(LogHas("indate : new-key"));

  backend.writeReply = RecordingBackend::Reply("204");
  info.SetPlayerHint(2);
  ASSERT_EQ(backend.calls.back().op, "update");
  EXPECT_EQ(backend.calls.back().inDate, "new-key");
  EXPECT_TRUE(LogHas("수정 완료"));
}

TEST_F(CloudRowTest, SeveralRowsLoadTheLastAndPushesAddressIt) {
  backend.reads = {
      RecordingBackend::Reply("200", Rows({Row(1, 2, 3, 0, "first"), Row(500, 6, 7, 1, "last")}))};
  info.OnClickPrivateContents_Cash();
  Mirror(500, 6, 7, 1);
  EXPECT_TRUE(LogHas("테이블 읽기"));
  EXPECT_TRUE(LogHas("cash = 500"));

  // A setter with the value already held still writes the whole row, the others unchanged.
  backend.writeReply = RecordingBackend::Reply("204");
  info.SetPlayerCash(500);
  ASSERT_EQ(backend.Ops(), (std::vector<std::string>{"read", "read", "update"}));
  EXPECT_EQ(backend.calls[2].inDate, "last");
  // Row(500, 6, 7, 1, ...) means hint 6 and timeleap 7, so Timeleap 7 comes before Hint 6 here.
  EXPECT_EQ(backend.calls[2].params,
            (BackendParams{{"Cash", 500}, {"Timeleap", 7}, {"Hint", 6}, {"RoomExtend", 1}}));
}

TEST_F(CloudRowTest, TheSingleRowFormLoadsToo) {
  const nlohmann::json bodies[] = {
      {{"row", Row(9, 8, 7, 1, "only")}},
      {{"row", nlohmann::json::array({Row(9, 8, 7, 1, "only")})}},
  };
  for (const nlohmann::json& body : bodies) {
    // A new object for each shape, so the array form cannot pass on values loaded from the object
    // form.
    BackEndGameInfoTest fresh;
    RecordingBackend one;
    fresh.backend = &one;
    one.reads = {RecordingBackend::Reply("200", body)};
    fresh.OnClickPrivateContents_Cash();
    EXPECT_TRUE(fresh.IsRowLoaded());
    EXPECT_EQ(fresh.GetPlayerCash(), 9);
    EXPECT_EQ(fresh.GetPrivateContentsIndate("CashTable"), "only");
  }
}

TEST_F(CloudRowTest, NothingIsPushedBeforeALoadHasSucceeded) {
  backend.reads = {RecordingBackend::Reply("503", nullptr, "down")};
  info.OnClickPrivateContents_Cash();
  EXPECT_TRUE(LogHas("서버 공통 에러 발생: down"));
  info.SetPlayerCash(100);
  info.SetPlayerTimeleap(1);
  EXPECT_FALSE(info.IsRowLoaded());
  // The setters dropped their values as well: had they kept them, cash would be 100 and timeleap
  // 1.
  Mirror(0, 0, 0, 0);
  EXPECT_EQ(backend.Ops(), (std::vector<std::string>{"read"}));
  EXPECT_TRUE(LogHas("클라우드 행을 아직 불러오지 않아 저장하지 않습니다."));
}

TEST_F(CloudRowTest, APartlyUnreadableRowLeavesTheMirrorAndRefusesPushes) {
  nlohmann::json row = Row(5, 5, 5, 1, "k");
  // One value that is no number spoils the whole row. The other three are readable, so zeros in
  // the mirror show that the values are taken all together or not at all.
  row["Hint"] = {{"N", "many"}};
  backend.reads = {RecordingBackend::Reply("200", Rows({row}))};
  info.OnClickPrivateContents_Cash();
  Mirror(0, 0, 0, 0);
  EXPECT_FALSE(info.IsRowLoaded());
  EXPECT_EQ(backend.Ops(), (std::vector<std::string>{"read"}));  // no insert over the row
}

TEST_F(CloudRowTest, AChangeTheServiceRefusedIsSentAgainAtTheNextLoad) {
  // Queued once but returned for each read below, so the service keeps saying cash 10 while the
  // mirror moves to 40.
  backend.reads = {RecordingBackend::Reply("200", Rows({Row(10, 0, 0, 0, "k")}))};
  info.OnClickPrivateContents_Cash();
  backend.writeReply = RecordingBackend::Reply("500", nullptr, "busy");
  info.SetPlayerCash(40);
  EXPECT_TRUE(LogHas("서버 공통 에러 발생: busy"));

  backend.writeReply = RecordingBackend::Reply("204");
  info.OnClickPrivateContents_Cash();
  // The load meets 10 in the row but keeps the unsent 40 and pushes it, instead of letting the
  // older value win.
  Mirror(40, 0, 0, 0);
  ASSERT_EQ(backend.calls.back().op, "update");
  EXPECT_EQ(backend.calls.back().params.front(), (BackendParams::value_type{"Cash", 40}));
}

TEST_F(CloudRowTest, AGoneRowIsInsertedWholeByThePush) {
  backend.reads = {RecordingBackend::Reply("200", Rows({Row(10, 1, 2, 1, "k")})),
                   RecordingBackend::Reply("200", Rows({}))};
  info.OnClickPrivateContents_Cash();
  info.SetPlayerCash(11);
  ASSERT_EQ(backend.calls.back().op, "insert");
  // Cash alone was changed; the other three values come from the mirror, since the empty second
  // read had none to offer.
  EXPECT_EQ(backend.calls.back().params,
            (BackendParams{{"Cash", 11}, {"Timeleap", 2}, {"Hint", 1}, {"RoomExtend", 1}}));
}

// An update must name its row. A reply whose last row has lost its key is read again; the push
// never inserts a second row for the player, and the change goes out once a read names the row.
TEST_F(CloudRowTest, ARowWithoutItsKeyIsReadAgainAndNeverGetsASecondRow) {
  nlohmann::json keyless = Row(10, 1, 2, 0, "");
  keyless.erase("inDate");
  backend.reads = {RecordingBackend::Reply("200", Rows({keyless}))};
  info.OnClickPrivateContents_Cash();
  ASSERT_TRUE(info.IsRowLoaded());
  Mirror(10, 1, 2, 0);
  info.SetPlayerCash(11);
  info.SetPlayerCash(12);
  // One read for the load, then two for each of the two setters: 1 + 2 * 2 = 5. Each setter reads,
  // finds no key, reads once more and gives up without writing.
  EXPECT_EQ(backend.Ops(), (std::vector<std::string>{"read", "read", "read", "read", "read"}));
  EXPECT_TRUE(LogHas("클라우드 행에 inDate가 없어 다시 읽습니다."));
  EXPECT_TRUE(LogHas("클라우드 행에 inDate가 없어 변경을 다음 읽기까지 보류합니다."));
  Mirror(12, 1, 2, 0);

  // The second read of a push that finds the key again updates that row.
  backend.reads = {RecordingBackend::Reply("200", Rows({keyless})),
                   RecordingBackend::Reply("200", Rows({Row(12, 1, 2, 0, "k")}))};
  backend.writeReply = RecordingBackend::Reply("204");
  info.SetPlayerHint(3);
  ASSERT_EQ(backend.calls.back().op, "update");
  EXPECT_EQ(backend.calls.back().inDate, "k");
  EXPECT_EQ(backend.calls.back().params,
            (BackendParams{{"Cash", 12}, {"Timeleap", 2}, {"Hint", 3}, {"RoomExtend", 0}}));
  for (const Call& call : backend.calls) EXPECT_NE(call.op, "insert");
}

TEST_F(CloudRowTest, ReadFailuresAreLoggedByStatusAndMessage) {
  // Status alone does not pick the text: 404 and 400 each have two, chosen by the message. The
  // first message also contains the second one's "table not found", so the gamer case has to win
  // over the table case. The 401 gets the common text, which repeats the message.
  struct Case {
    const char* status;
    const char* message;
    const char* log;
  };
  const Case cases[] = {
      {"404", "gamer not found, table not found", "gamerIndate가 존재하지 gamer의 indate인 경우"},
      {"404", "table not found", "존재하지 않는 테이블"},
      {"400", "bad limit", "limit 값이 100이상인 경우"},
      {"400", "bad table", "요청한 코드와 테이블의 공개여부가 맞지 않습니다."},
      {"412", "whatever", "비활성화된 테이블입니다."},
      {"401", "bad refreshToken", "서버 공통 에러 발생: bad refreshToken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    Log::ClearRecent();
    info.CheckError(RecordingBackend::Reply(c.status, nullptr, c.message));
    EXPECT_TRUE(LogHas(c.log));
  }
}

TEST_F(CloudRowTest, WriteFailuresAreLoggedByStatus) {
  backend.reads = {RecordingBackend::Reply("200", Rows({Row(0, 0, 0, 0, "k")}))};
  info.OnClickPrivateContents_Cash();
  struct Case {
    const char* status;
    const char* log;
  };
  const Case cases[] = {
      {"405", "param에 partition, gamer_id, inDate, updatedAt 네가지 필드가 있는 경우"},
      {"403", "퍼블릭테이블의 타인정보를 수정하고자 하였을 경우"},
      {"404", "존재하지 않는 tableName인 경우"},
      {"412", "비활성화 된 tableName인 경우"},
      {"413", "하나의 row( column들의 집합 )이 400KB를 넘는 경우"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Log::ClearRecent();
    backend.writeReply = RecordingBackend::Reply(c.status, nullptr, "refused");
    // From the second case on the value is already 1; the write is still made, so each status gets
    // its turn.
    info.SetPlayerRoomExtend(1);
    EXPECT_TRUE(LogHas(c.log));
  }
}

}  // namespace
