// Writes or reads one save record with the runtime's binary formatter.
//   RecordTool write <Class> <file> Field=Value...   (unnamed fields keep their defaults)
//   RecordTool read <file>                           prints the class, then Field=Value lines
using System;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

public static class RecordTool {
    public static int Main(string[] args) {
        try {
            if (args.Length >= 3 && args[0] == "write") return Write(args);
            if (args.Length == 2 && args[0] == "read") return Read(args[1]);
            Console.Error.WriteLine("usage: write <Class> <file> Field=Value... | read <file>");
            return 2;
        } catch (Exception error) {
            Console.Error.WriteLine(error.GetType().Name + ": " + error.Message);
            return 1;
        }
    }

    static int Write(string[] args) {
        Type type = typeof(PlayerData).Assembly.GetType(args[1]) ?? typeof(Marker).Assembly.GetType(args[1], true);
        object record = Activator.CreateInstance(type);
        for (int i = 3; i < args.Length; ++i) {
            int equals = args[i].IndexOf('=');
            FieldInfo field = type.GetField(args[i].Substring(0, equals));
            string text = args[i].Substring(equals + 1);
            // A value type is changed as a boxed copy, which is what the record keeps.
            field.SetValue(record, Convert.ChangeType(text, field.FieldType, CultureInfo.InvariantCulture));
        }
        using (FileStream file = File.Create(args[2])) new BinaryFormatter().Serialize(file, record);
        return 0;
    }

    static int Read(string path) {
        object record;
        using (FileStream file = File.OpenRead(path)) record = new BinaryFormatter().Deserialize(file);
        Console.WriteLine(record.GetType().FullName);
        foreach (FieldInfo field in record.GetType().GetFields()) {
            object value = field.GetValue(record);
            string text = value is bool ? ((bool)value ? "true" : "false") : Convert.ToString(value, CultureInfo.InvariantCulture);
            Console.WriteLine(field.Name + "=" + text);
        }
        return 0;
    }
}
