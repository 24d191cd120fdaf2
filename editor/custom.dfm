object custom: Tcustom
  Left = 192
  Top = 122
  Width = 326
  Height = 290
  Caption = 'Dotwright'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.Data = {
    0000010001002020100001000400E80200001600000028000000200000004000
    0000010004000000000080020000000000000000000010000000000000000000
    0000000080000080000000808000800000008000800080800000C0C0C0008080
    80000000FF0000FF000000FFFF00FF000000FF00FF00FF808000FFFFFF000000
    0000000000000000000000000000000000777777777777777777770000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007EEE7EEE7EEE7EEE7EEE000000000000777777777777777777770000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    00777777777777777777770000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007EEE7EEE7EEE7EEE7EEE000000000000777777777777777777770000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    00777777777777777777770000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007EEE7EEE7EEE7EEE7EEE0000000000007EEE7EEE7EEE7EEE7EEE0000000000
    007777777777777777777700000000000000000000000000000000000000F800
    001FF800001FF800001FF800001FF800001FF800001FF800001FF800001FF800
    001FF800001FF800001FF800001FF800001FF800001FF800001FF800001FF800
    001FF800001FF800001FF800001FF800001FF800001FF800001FF800001FF800
    001FF800001FF800001FF800001FF800001FF800001FF800001FF800001F}
  PixelsPerInch = 96
  TextHeight = 13
  object GroupBox1: TGroupBox
    Left = 0
    Top = 0
    Width = 313
    Height = 257
    TabOrder = 0
    object Panel1: TPanel
      Left = 2
      Top = 15
      Width = 309
      Height = 240
      Align = alClient
      BevelOuter = bvLowered
      TabOrder = 0
      object Shape1: TShape
        Left = 20
        Top = 16
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape1MouseDown
      end
      object Shape2: TShape
        Left = 43
        Top = 16
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape2MouseDown
      end
      object Shape3: TShape
        Left = 66
        Top = 16
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape3MouseDown
      end
      object Shape4: TShape
        Left = 89
        Top = 16
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape4MouseDown
      end
      object Shape5: TShape
        Left = 112
        Top = 16
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape5MouseDown
      end
      object Shape6: TShape
        Left = 20
        Top = 38
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape6MouseDown
      end
      object Shape7: TShape
        Left = 43
        Top = 38
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape7MouseDown
      end
      object Shape8: TShape
        Left = 66
        Top = 38
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape8MouseDown
      end
      object Shape9: TShape
        Left = 89
        Top = 38
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape9MouseDown
      end
      object Shape10: TShape
        Left = 112
        Top = 38
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape10MouseDown
      end
      object Shape11: TShape
        Left = 20
        Top = 60
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape11MouseDown
      end
      object Shape12: TShape
        Left = 43
        Top = 60
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape12MouseDown
      end
      object Shape13: TShape
        Left = 66
        Top = 60
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape13MouseDown
      end
      object Shape14: TShape
        Left = 89
        Top = 60
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape14MouseDown
      end
      object Shape15: TShape
        Left = 112
        Top = 60
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape15MouseDown
      end
      object Shape16: TShape
        Left = 20
        Top = 82
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape16MouseDown
      end
      object Shape17: TShape
        Left = 43
        Top = 82
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape17MouseDown
      end
      object Shape18: TShape
        Left = 66
        Top = 82
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape18MouseDown
      end
      object Shape19: TShape
        Left = 89
        Top = 82
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape19MouseDown
      end
      object Shape20: TShape
        Left = 112
        Top = 82
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape20MouseDown
      end
      object Shape21: TShape
        Left = 20
        Top = 104
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape21MouseDown
      end
      object Shape22: TShape
        Left = 43
        Top = 104
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape22MouseDown
      end
      object Shape23: TShape
        Left = 66
        Top = 104
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape23MouseDown
      end
      object Shape24: TShape
        Left = 89
        Top = 104
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape24MouseDown
      end
      object Shape25: TShape
        Left = 112
        Top = 104
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape25MouseDown
      end
      object Shape26: TShape
        Left = 20
        Top = 126
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape26MouseDown
      end
      object Shape27: TShape
        Left = 43
        Top = 126
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape27MouseDown
      end
      object Shape28: TShape
        Left = 66
        Top = 126
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape28MouseDown
      end
      object Shape29: TShape
        Left = 89
        Top = 126
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape29MouseDown
      end
      object Shape30: TShape
        Left = 112
        Top = 126
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape30MouseDown
      end
      object Shape31: TShape
        Left = 20
        Top = 148
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape31MouseDown
      end
      object Shape32: TShape
        Left = 43
        Top = 148
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape32MouseDown
      end
      object Shape33: TShape
        Left = 66
        Top = 148
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape33MouseDown
      end
      object Shape34: TShape
        Left = 89
        Top = 148
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape34MouseDown
      end
      object Shape35: TShape
        Left = 112
        Top = 148
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape35MouseDown
      end
      object Shape36: TShape
        Left = 20
        Top = 170
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape36MouseDown
      end
      object Shape37: TShape
        Left = 43
        Top = 170
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape37MouseDown
      end
      object Shape38: TShape
        Left = 66
        Top = 170
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape38MouseDown
      end
      object Shape39: TShape
        Left = 89
        Top = 170
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape39MouseDown
      end
      object Shape40: TShape
        Left = 112
        Top = 170
        Width = 17
        Height = 17
        Brush.Color = 16744576
        OnMouseDown = Shape40MouseDown
      end
      object SpeedButton1: TSpeedButton
        Left = 5
        Top = 202
        Width = 57
        Height = 25
        Caption = '&Reset'
        Font.Charset = ANSI_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'Arial'
        Font.Style = []
        Glyph.Data = {
          424DF60000000000000076000000280000001000000010000000010004000000
          0000800000000000000000000000100000000000000000000000000080000080
          000000808000800000008000800080800000C0C0C000808080000000FF0000FF
          000000FFFF00FF000000FF00FF00FF808000FFFFFF00DDDDDDDDDDDDDDDDDDDD
          DDDDDDDDDDDDD8888888888888DDD8EE8EE8EE8EE8DDD8EE8EE8EE8EE8DDD888
          8888888888DDD8EE8EE8EE8EE8DDD8EE8EE8EE8EE8DDD8888888888888DDD8EE
          8EE8EE8EE8DDD8EE8EE8EE8EE8DDD8888888888888DDD8EE8EE8EE8EE8DDD8EE
          8EE8EE8EE8DDD8888888888888DDDDDDDDDDDDDDDDDD}
        ParentFont = False
        OnClick = SpeedButton1Click
      end
      object SpeedButton2: TSpeedButton
        Left = 65
        Top = 202
        Width = 57
        Height = 25
        Caption = '&Fill'
        Glyph.Data = {
          424D420100000000000076000000280000001100000011000000010004000000
          0000CC0000000000000000000000100000000000000000000000000080000080
          000000808000800000008000800080800000C0C0C000808080000000FF0000FF
          000000FFFF00FF000000FF00FF00FF808000FFFFFF00DDDDDDDDDDDDDDDDD000
          0000DDDDDDDDDDDDDDDDD0000000DD8888888888888DD0000000DD8008008008
          008DD0000000DD8008008008008DD0000000DD8888888888888DD0000000DD80
          08008008008DD0000000DD8008008008008DD0000000DD8888888888888DD000
          0000DD8008008008008DD0000000DD8008008008008DD0000000DD8888888888
          888DD0000000DD8008008008008DD0000000DD8008008008008DD0000000DD88
          88888888888DD0000000DDDDDDDDDDDDDDDDD0000000DDDDDDDDDDDDDDDDD000
          0000}
        OnClick = SpeedButton2Click
      end
      object SpeedButton3: TSpeedButton
        Left = 125
        Top = 202
        Width = 55
        Height = 25
        Caption = '&Invert'
        Glyph.Data = {
          424DF60000000000000076000000280000001000000010000000010004000000
          0000800000000000000000000000100000000000000000000000000080000080
          000000808000800000008000800080800000C0C0C000808080000000FF0000FF
          000000FFFF00FF000000FF00FF00FF808000FFFFFF00DDDDDDDDDDDDDDDDDDDD
          DDDDDDDDDDDDD8888888888888DDD8008008EE8EE8DDD8008008EE8EE8DDD888
          8888888888DDD8008008EE8EE8DDD8008008EE8EE8DDD8888888888888DDD800
          8008EE8EE8DDD8008008EE8EE8DDD8888888888888DDD8008008EE8EE8DDD800
          8008EE8EE8DDD8888888888888DDDDDDDDDDDDDDDDDD}
        OnClick = SpeedButton3Click
      end
      object SpeedButton4: TSpeedButton
        Left = 184
        Top = 202
        Width = 53
        Height = 25
        Caption = 'F&lip'
        Glyph.Data = {
          424DF60000000000000076000000280000001000000010000000010004000000
          0000800000000000000000000000100000000000000000000000000080000080
          000000808000800000008000800080800000C0C0C000808080000000FF0000FF
          000000FFFF00FF000000FF00FF00FF808000FFFFFF00DDDDDDDDDDDDDDDDDDDD
          DDD00DDDDDDDDDDDDD0000DDDDDDDDDDD000000DDDDDDDDD00000000DDDDDDDD
          DDD00DDDDDDDDDDDDDD00DDDDDDDDDDDDDD00DDDDDDDDDDDDDD00DDDDDDDDDDD
          DDD00DDDDDDDDDDDDDD00DDDDDDDDDDD00000000DDDDDDDDD000000DDDDDDDDD
          DD0000DDDDDDDDDDDDD00DDDDDDDDDDDDDDDDDDDDDDD}
        OnClick = SpeedButton4Click
      end
      object SpeedButton5: TSpeedButton
        Left = 241
        Top = 202
        Width = 52
        Height = 25
        Caption = '&Mirror'
        Glyph.Data = {
          424DF60000000000000076000000280000001000000010000000010004000000
          0000800000000000000000000000100000000000000000000000000080000080
          000000808000800000008000800080800000C0C0C000808080000000FF0000FF
          000000FFFF00FF000000FF00FF00FF808000FFFFFF00DDDDDDDDDDDDDDDDDDDD
          DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD0DDDDDD0DDDDDDD0
          0DDDDDD00DDDDD000DDDDDD000DDD00000000000000DD00000000000000DDD00
          0DDDDDD000DDDDD00DDDDDD00DDDDDDD0DDDDDD0DDDDDDDDDDDDDDDDDDDDDDDD
          DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD}
        OnClick = SpeedButton5Click
      end
      object shp: TShape
        Left = 280
        Top = 176
        Width = 12
        Height = 14
        Visible = False
      end
      object Label1: TLabel
        Left = 152
        Top = 1
        Width = 24
        Height = 13
        Caption = 'Dec'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label2: TLabel
        Left = 200
        Top = 1
        Width = 23
        Height = 13
        Caption = 'Hex'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object Label3: TLabel
        Left = 244
        Top = 1
        Width = 19
        Height = 13
        Caption = 'Bin'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsBold]
        ParentFont = False
      end
      object dec1: TumNumberEdit
        Left = 146
        Top = 15
        Width = 41
        Height = 21
        TabOrder = 0
        Text = '0'
        MaxValue = 0
        Value = 0
        OnChange = dec1Change
      end
      object hex1: TumNumberEdit
        Left = 190
        Top = 15
        Width = 41
        Height = 21
        TabOrder = 1
        Text = '0'
        Kind = neHex
        MaxValue = 0
        Value = 0
      end
      object bin1: TumNumberEdit
        Left = 234
        Top = 15
        Width = 41
        Height = 21
        TabOrder = 2
        Text = '0'
        Kind = neBin
        MaxValue = 0
        Value = 0
      end
      object dec2: TumNumberEdit
        Left = 146
        Top = 37
        Width = 41
        Height = 21
        TabOrder = 3
        Text = '0'
        MaxValue = 0
        Value = 0
        OnChange = dec2Change
      end
      object hex2: TumNumberEdit
        Left = 190
        Top = 37
        Width = 41
        Height = 21
        TabOrder = 4
        Text = '0'
        Kind = neHex
        MaxValue = 0
        Value = 0
      end
      object bin2: TumNumberEdit
        Left = 234
        Top = 38
        Width = 41
        Height = 21
        TabOrder = 5
        Text = '0'
        Kind = neBin
        MaxValue = 0
        Value = 0
      end
      object dec3: TumNumberEdit
        Left = 146
        Top = 59
        Width = 41
        Height = 21
        TabOrder = 6
        Text = '0'
        MaxValue = 0
        Value = 0
        OnChange = dec3Change
      end
      object hex3: TumNumberEdit
        Left = 190
        Top = 59
        Width = 41
        Height = 21
        TabOrder = 7
        Text = '0'
        Kind = neHex
        MaxValue = 0
        Value = 0
      end
      object bin3: TumNumberEdit
        Left = 234
        Top = 59
        Width = 41
        Height = 21
        TabOrder = 8
        Text = '0'
        Kind = neBin
        MaxValue = 0
        Value = 0
      end
      object dec4: TumNumberEdit
        Left = 146
        Top = 80
        Width = 41
        Height = 21
        TabOrder = 9
        Text = '0'
        MaxValue = 0
        Value = 0
        OnChange = dec4Change
      end
      object hex4: TumNumberEdit
        Left = 190
        Top = 80
        Width = 41
        Height = 21
        TabOrder = 10
        Text = '0'
        Kind = neHex
        MaxValue = 0
        Value = 0
      end
      object bin4: TumNumberEdit
        Left = 234
        Top = 80
        Width = 41
        Height = 21
        TabOrder = 11
        Text = '0'
        Kind = neBin
        MaxValue = 0
        Value = 0
      end
      object dec5: TumNumberEdit
        Left = 146
        Top = 102
        Width = 41
        Height = 21
        TabOrder = 12
        Text = '0'
        MaxValue = 0
        Value = 0
        OnChange = dec5Change
      end
      object hex5: TumNumberEdit
        Left = 190
        Top = 103
        Width = 41
        Height = 21
        TabOrder = 13
        Text = '0'
        Kind = neHex
        MaxValue = 0
        Value = 0
      end
      object bin5: TumNumberEdit
        Left = 234
        Top = 103
        Width = 42
        Height = 21
        TabOrder = 14
        Text = '0'
        Kind = neBin
        MaxValue = 0
        Value = 0
      end
      object dec6: TumNumberEdit
        Left = 146
        Top = 124
        Width = 41
        Height = 21
        TabOrder = 15
        Text = '0'
        MaxValue = 0
        Value = 0
        OnChange = dec6Change
      end
      object hex6: TumNumberEdit
        Left = 190
        Top = 125
        Width = 41
        Height = 21
        TabOrder = 16
        Text = '0'
        Kind = neHex
        MaxValue = 0
        Value = 0
      end
      object bin6: TumNumberEdit
        Left = 234
        Top = 125
        Width = 42
        Height = 21
        TabOrder = 17
        Text = '0'
        Kind = neBin
        MaxValue = 0
        Value = 0
      end
      object dec7: TumNumberEdit
        Left = 146
        Top = 145
        Width = 41
        Height = 21
        TabOrder = 18
        Text = '0'
        MaxValue = 0
        Value = 0
        OnChange = dec7Change
      end
      object hex7: TumNumberEdit
        Left = 190
        Top = 145
        Width = 41
        Height = 21
        TabOrder = 19
        Text = '0'
        Kind = neHex
        MaxValue = 0
        Value = 0
      end
      object bin7: TumNumberEdit
        Left = 234
        Top = 145
        Width = 42
        Height = 21
        TabOrder = 20
        Text = '0'
        Kind = neBin
        MaxValue = 0
        Value = 0
      end
      object dec8: TumNumberEdit
        Left = 146
        Top = 167
        Width = 41
        Height = 21
        TabOrder = 21
        Text = '0'
        MaxValue = 0
        Value = 0
        OnChange = dec8Change
      end
      object hex8: TumNumberEdit
        Left = 190
        Top = 167
        Width = 41
        Height = 21
        TabOrder = 22
        Text = '0'
        Kind = neHex
        MaxValue = 0
        Value = 0
      end
      object bin8: TumNumberEdit
        Left = 234
        Top = 167
        Width = 42
        Height = 21
        TabOrder = 23
        Text = '0'
        Kind = neBin
        MaxValue = 0
        Value = 0
      end
      object mov1: TantMovablePanel
        Left = 320
        Top = 0
        Width = 289
        Height = 193
        Caption = ' '
        FullRepaint = False
        TabOrder = 24
        OnClick = mov1Click
        Direction = drLeft
        MoveLength = 312
        MovePerTick = 10
        object HyperlinkLabel1: THyperlinkLabel
          Left = 80
          Top = 112
          Width = 130
          Height = 13
          Cursor = crHandPoint
          Caption = 'Www.dotwright.example'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clBlue
          Font.Height = -11
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsUnderline]
          ParentFont = False
          TargetURL = 'www.dotwright.example'
          ClickedHyperlinkColor = clPurple
          UseClickedHyperlinkColor = True
          HoverColor = clRed
          UseHoverColor = True
          HoverFontStyle = [fsUnderline]
          UseHoverFontStyle = False
        end
        object Label4: TLabel
          Left = 72
          Top = 40
          Width = 163
          Height = 24
          Caption = 'Dotwright'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clMaroon
          Font.Height = -19
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object Label5: TLabel
          Left = 96
          Top = 80
          Width = 93
          Height = 13
          Caption = 'The Dotwright authors'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clPurple
          Font.Height = -11
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
      end
    end
  end
  object CaptionButton1: TCaptionButton
    Glyph.Data = {
      424D360300000000000036000000280000001000000010000000010018000000
      0000000300000000000000000000000000000000000080000080000080000080
      0000800000800000800000800000800000800000800000800000800000800000
      800000800000800000C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0800000800000C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C0800000800000C0C0C0C0C0C00000000000000000000000000000000000
      00000000000000000000000000C0C0C0C0C0C0800000800000C0C0C0C0C0C000
      0000000000000000000000000000000000000000000000000000000000C0C0C0
      C0C0C0800000800000C0C0C0C0C0C0000000000000FFFFFF000000FFFFFF0000
      00FFFFFF000000000000000000C0C0C0C0C0C0800000800000C0C0C0C0C0C000
      0000000000000000000000000000000000000000000000000000000000C0C0C0
      C0C0C0800000800000C0C0C0C0C0C0000000000000FFFFFF000000FFFFFF0000
      00FFFFFF000000000000000000C0C0C0C0C0C0800000800000C0C0C0C0C0C000
      0000000000000000000000000000000000000000000000000000000000C0C0C0
      C0C0C0800000800000C0C0C0C0C0C0000000000000FFFFFF000000FFFFFF0000
      00FFFFFF000000000000000000C0C0C0C0C0C0800000800000C0C0C0C0C0C000
      0000000000000000000000000000000000000000000000000000000000C0C0C0
      C0C0C0800000800000C0C0C0C0C0C000000000000000FF0000FF0000FF0000FF
      0000FF0000FF00000000000000C0C0C0C0C0C0800000800000C0C0C0C0C0C000
      000000000000FF0000FF0000FF0000FF0000FF0000FF00000000000000C0C0C0
      C0C0C0800000800000C0C0C0C0C0C00000000000000000000000000000000000
      00000000000000000000000000C0C0C0C0C0C0800000800000C0C0C0C0C0C0C0
      C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0
      C0C0C08000008000008000008000008000008000008000008000008000008000
      00800000800000800000800000800000800000800000}
    RightMargin = 66
    OnClick = CaptionButton1Click
  end
end
