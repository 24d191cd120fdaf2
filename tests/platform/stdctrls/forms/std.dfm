object StdForm: TStdForm
  Left = 0
  Top = 0
  Width = 330
  Height = 280
  BorderStyle = bsNone
  Caption = 'Standard controls'
  Color = clBtnFace
  object GroupBox1: TGroupBox
    Left = 0
    Top = 0
    Width = 313
    Height = 257
    TabOrder = 0
    object Panel1: TPanel
      Left = 0
      Top = 0
      Width = 100
      Height = 100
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
        Left = 60
        Top = 16
        Width = 30
        Height = 20
        Brush.Color = clRed
        Pen.Color = clBlue
        Pen.Width = 3
        Shape = stCircle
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
        F6000000424DF600000000000000760000002800000010000000100000000100
        0400000000008000000000000000000000001000000000000000000000000000
        80000080000000808000800000008000800080800000C0C0C000808080000000
        FF0000FF000000FFFF00FF000000FF00FF00FFFF0000FFFFFF00333333333333
        3333333333333333333333333333333333333333333333333333333300000000
        3333333300000000333333330000000033333333000000003333333300000000
        3333333300000000333333330000000033333333000000003333333333333333
        3333333333333333333333333333333333339333333333333333}
        ParentFont = False
        OnClick = SpeedButton1Click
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
    end
  end
  object Timer1: TTimer
    Interval = 50
    OnTimer = Timer1Timer
  end
end
