// Reference peer for the saved-file tests: the two saved classes as the platform's own
// BinaryFormatter sees them, plus the helpers written the plain way, so tests can check that
// files cross between the two in both directions and that ours match its bytes.
//
//   mono Assembly-CSharp.exe dump FILE
//   mono Assembly-CSharp.exe dump-many FILE...       one line each: "= " then the JSON or
//                                                   "error" (Mono's own crash reports, which
//                                                   also go to stdout, never start so)
//   mono Assembly-CSharp.exe write-save FILE [--completed A,B] [--record K=N]... [--last K]
//                                           [--capacity N] [--empty-records]
//   mono Assembly-CSharp.exe write-settings FILE M E V A          (each 0 or 1)
//   mono Assembly-CSharp.exe ops DIR OP...   OP: complete:K record:K=N clearlast clear
//                                                ads:0|1 settings:MEVA (e.g. settings:1011)
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Assets.Scripts.Models {
  [Serializable]
  public class GameData {
    public Dictionary<string, int> Records;
    public List<string> CompletedWorlds;
    public string LastSuccessfulWorld;

    public GameData(List<string> completedWorlds) { CompletedWorlds = completedWorlds; }
  }

  [Serializable]
  public class GameDataSettings {
    public bool Music;
    public bool SoundEffects;
    public bool Vibration;
    public bool DisplayAds;

    public GameDataSettings(bool music, bool soundEffects, bool vibration, bool displayAds) {
      Music = music;
      SoundEffects = soundEffects;
      Vibration = vibration;
      DisplayAds = displayAds;
    }
  }

  public static class GameDataHelper {
    public static string Folder = ".";
    static string FilePath { get { return Folder + "/save.dat"; } }

    public static GameData LoadFile() {
      if (!File.Exists(FilePath)) return new GameData(new List<string>());
      using (var file = File.Open(FilePath, FileMode.Open))
        return (GameData)new BinaryFormatter().Deserialize(file);
    }

    public static void SaveFile(GameData gameData) {
      using (var file = File.Open(FilePath, FileMode.OpenOrCreate))
        new BinaryFormatter().Serialize(file, gameData);
    }

    public static void SaveFile(string finishWorld) {
      if (string.IsNullOrEmpty(finishWorld)) return;
      var data = LoadFile();
      if (data.CompletedWorlds.Contains(finishWorld)) return;
      data.CompletedWorlds.Add(finishWorld);
      data.LastSuccessfulWorld = finishWorld;
      SaveFile(data);
    }

    public static void SaveRecord(string world, int value) {
      var data = LoadFile();
      if (data.Records == null) data.Records = new Dictionary<string, int>();
      data.Records[world] = value;
      SaveFile(data);
    }

    public static void ClearFile() { SaveFile(new GameData(new List<string>())); }

    public static GameData LoadAndClearLastSuccessfulWorld() {
      var data = LoadFile();
      if (string.IsNullOrEmpty(data.LastSuccessfulWorld)) return data;
      var last = data.LastSuccessfulWorld;
      data.LastSuccessfulWorld = null;
      SaveFile(data);
      data.LastSuccessfulWorld = last;
      return data;
    }
  }

  public static class GameDataSettingsHelper {
    public static string Folder = ".";
    static string FilePath { get { return Folder + "/settings.dat"; } }

    public static GameDataSettings LoadFile() {
      if (!File.Exists(FilePath)) return new GameDataSettings(true, true, true, true);
      using (var file = File.Open(FilePath, FileMode.Open))
        return (GameDataSettings)new BinaryFormatter().Deserialize(file);
    }

    public static void SaveFile(GameDataSettings settings) {
      using (var file = File.Open(FilePath, FileMode.OpenOrCreate))
        new BinaryFormatter().Serialize(file, settings);
    }

    public static void SaveDisplayAds(bool displayAds) {
      var settings = LoadFile();
      if (settings.DisplayAds == displayAds) return;
      settings.DisplayAds = displayAds;
      SaveFile(settings);
    }
  }
}

namespace NrbfPeer {
  using Assets.Scripts.Models;

  static class Program {
    // Same canonical JSON as save-tool's dump, so tests compare text.
    static string Quote(string s) {
      var b = new StringBuilder("\"");
      foreach (char c in s) {
        if (c == '"') b.Append("\\\"");
        else if (c == '\\') b.Append("\\\\");
        else if (c < 0x20) b.AppendFormat("\\u{0:x4}", (int)c);
        else b.Append(c);
      }
      return b.Append('"').ToString();
    }

    static string Bool(bool b) { return b ? "true" : "false"; }

    static string Json(object root) {
      var settings = root as GameDataSettings;
      if (settings != null)
        return "{\"type\":\"GameDataSettings\",\"Music\":" + Bool(settings.Music) +
               ",\"SoundEffects\":" + Bool(settings.SoundEffects) + ",\"Vibration\":" +
               Bool(settings.Vibration) + ",\"DisplayAds\":" + Bool(settings.DisplayAds) + "}";
      var data = (GameData)root;
      var b = new StringBuilder("{\"type\":\"GameData\",\"Records\":");
      if (data.Records == null) {
        b.Append("null");
      } else {
        b.Append('{');
        bool first = true;
        foreach (var pair in data.Records) {
          if (!first) b.Append(',');
          first = false;
          b.Append(Quote(pair.Key)).Append(':').Append(pair.Value);
        }
        b.Append('}');
      }
      b.Append(",\"CompletedWorlds\":");
      if (data.CompletedWorlds == null) {
        b.Append("null");
      } else {
        b.Append('[');
        for (int i = 0; i < data.CompletedWorlds.Count; i++) {
          if (i > 0) b.Append(',');
          var s = data.CompletedWorlds[i];
          b.Append(s == null ? "null" : Quote(s));
        }
        b.Append(']');
      }
      b.Append(",\"LastSuccessfulWorld\":");
      b.Append(data.LastSuccessfulWorld == null ? "null" : Quote(data.LastSuccessfulWorld));
      return b.Append('}').ToString();
    }

    static int Main(string[] args) {
      var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
      stdout.NewLine = "\n";
      try {
        switch (args[0]) {
          case "dump":
            using (var file = File.OpenRead(args[1]))
              stdout.WriteLine(Json(new BinaryFormatter().Deserialize(file)));
            break;
          case "dump-many":
            for (int i = 1; i < args.Length; i++) {
              string line;
              try {
                using (var file = File.OpenRead(args[i]))
                  line = Json(new BinaryFormatter().Deserialize(file));
              } catch (Exception) {
                line = "error";
              }
              stdout.WriteLine("= " + line);
              stdout.Flush();  // the caller resumes after the last answer if Mono dies
            }
            break;
          case "write-save": {
            var list = new List<string>();
            GameData data = null;
            var records = new List<KeyValuePair<string, int>>();
            string last = null;
            bool emptyRecords = false;
            for (int i = 2; i < args.Length; i++) {
              switch (args[i]) {
                case "--capacity": list = new List<string>(int.Parse(args[++i])); break;
                case "--completed":
                  foreach (var k in args[++i].Split(',')) list.Add(k);
                  break;
                case "--record": {
                  var kv = args[++i];
                  int eq = kv.LastIndexOf('=');
                  records.Add(new KeyValuePair<string, int>(kv.Substring(0, eq),
                                                            int.Parse(kv.Substring(eq + 1))));
                  break;
                }
                case "--last": last = args[++i]; break;
                case "--empty-records": emptyRecords = true; break;
                default: throw new ArgumentException("unknown option " + args[i]);
              }
            }
            data = new GameData(list);
            if (emptyRecords || records.Count > 0) data.Records = new Dictionary<string, int>();
            foreach (var kv in records) data.Records[kv.Key] = kv.Value;
            // The game stores the very string it appended, so the two share one object.
            if (last != null) data.LastSuccessfulWorld = list.Find(s => s == last) ?? last;
            using (var file = File.Open(args[1], FileMode.Create))
              new BinaryFormatter().Serialize(file, data);
            break;
          }
          case "write-settings": {
            var s = new GameDataSettings(args[2] == "1", args[3] == "1", args[4] == "1",
                                         args[5] == "1");
            using (var file = File.Open(args[1], FileMode.Create))
              new BinaryFormatter().Serialize(file, s);
            break;
          }
          case "ops":
            GameDataHelper.Folder = args[1];
            GameDataSettingsHelper.Folder = args[1];
            for (int i = 2; i < args.Length; i++) {
              var op = args[i];
              int colon = op.IndexOf(':');
              var name = colon < 0 ? op : op.Substring(0, colon);
              var arg = colon < 0 ? "" : op.Substring(colon + 1);
              switch (name) {
                case "complete": GameDataHelper.SaveFile(arg); break;
                case "record": {
                  int eq = arg.LastIndexOf('=');
                  GameDataHelper.SaveRecord(arg.Substring(0, eq), int.Parse(arg.Substring(eq + 1)));
                  break;
                }
                case "clearlast": GameDataHelper.LoadAndClearLastSuccessfulWorld(); break;
                case "clear": GameDataHelper.ClearFile(); break;
                case "ads": GameDataSettingsHelper.SaveDisplayAds(arg == "1"); break;
                case "settings":
                  GameDataSettingsHelper.SaveFile(new GameDataSettings(
                      arg[0] == '1', arg[1] == '1', arg[2] == '1', arg[3] == '1'));
                  break;
                default: throw new ArgumentException("unknown op " + op);
              }
            }
            break;
          default: throw new ArgumentException("unknown command " + args[0]);
        }
      } catch (Exception e) {
        stdout.Flush();
        Console.Error.WriteLine("peer: " + e.GetType().Name + ": " + e.Message);
        return 1;
      }
      stdout.Flush();
      return 0;
    }
  }
}
