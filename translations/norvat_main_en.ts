<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>CommandLine</name>
    <message>
        <source>pemakaian: norvat [FILE.nvt]

Kalkulator zakat gaji bulanan. FILE.nvt, bila diberikan, dibuka setelah
jendela tampil.

Pilihan:
  -h, --help    tampilkan bantuan ini lalu keluar
  --version     tampilkan versi lalu keluar
</source>
        <extracomment>The help of norvat: keep the options&apos; names and the lines under 80 columns.</extracomment>
        <translation>usage: norvat [FILE.nvt]

Monthly salary zakat calculator. FILE.nvt, when given, is opened once the
window appears.

Options:
  -h, --help    show this help and exit
  --version     show the version and exit
</translation>
    </message>
</context>
<context>
    <name>DateHeader</name>
    <message>
        <source>Senin</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Selasa</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Rabu</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Kamis</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Jumat</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sabtu</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Minggu</source>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>PrintTextLines</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Printer selected is not valid</translation>
    </message>
    <message>
        <source>Pencetak</source>
        <translation>Printer</translation>
    </message>
</context>
<context>
    <name>norvat::TfrmUtama</name>
    <message>
        <source>Halaman masukan</source>
        <translation>Input page</translation>
    </message>
    <message>
        <source>Halaman hasil</source>
        <translation>Result page</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Kalkulasi Zakat Baru</source>
        <translation>New Zakat Calculation</translation>
    </message>
    <message>
        <source>Buka</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Simpan</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Simpan Sebagai...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Ekspor Kalkulasi Zakat</source>
        <translation>Export Zakat Calculation</translation>
    </message>
    <message>
        <source>Cetak</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Keluar</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Batal Lakukan</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Hapus Semua</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Kembali</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Hitung Zakat</source>
        <translation>Calculate Zakat</translation>
    </message>
    <message>
        <source>&amp;Peralatan</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Kalkulator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Pilihan...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>&amp;Rekap Tahunan...</source>
        <translation>&amp;Yearly Summary...</translation>
    </message>
    <message>
        <source>&amp;Bantuan</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bantuan Norvat</source>
        <translation>Norvat Help</translation>
    </message>
    <message>
        <source>Homepage Norvat</source>
        <translation>Norvat Homepage</translation>
    </message>
    <message>
        <source>Tentang...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>More Buttons</source>
        <translation>More Buttons</translation>
    </message>
    <message>
        <source>Toolbar standar</source>
        <translation>Standard toolbar</translation>
    </message>
    <message>
        <source>Cetak Kalkulasi Zakat</source>
        <translation>Print Zakat Calculation</translation>
    </message>
    <message>
        <source>Toolbar navigasi</source>
        <translation>Navigation toolbar</translation>
    </message>
    <message>
        <source>File Norvat</source>
        <translation>Norvat files</translation>
    </message>
    <message>
        <source>Semua file</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Persentase zakat</source>
        <translation>Zakat rate</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Informasi yang anda berikan telah berubah, apakah anda ingin simpan?</source>
        <translation>The information you entered has changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Apakah anda yakin untuk menghapus seluruh data?</source>
        <translation>Are you sure you want to clear all the data?</translation>
    </message>
    <message>
        <source>Beberapa nilai dalam file &quot;%1&quot; tidak dapat dibaca. Isian berikut tetap berisi nilai sebelumnya:
%2</source>
        <translation>Some values in the file &quot;%1&quot; could not be read. The following fields keep their previous values:
%2</translation>
    </message>
    <message>
        <source>Simpan Sebagai</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Bulan Pembayaran Zakat</source>
        <translation>Zakat Payment Month</translation>
    </message>
    <message>
        <source>Nisab</source>
        <translation>Nisab</translation>
    </message>
    <message>
        <source>Pengeluaran Kebutuhan Dasar</source>
        <translation>Basic Needs Expenses</translation>
    </message>
    <message>
        <source>Hutang</source>
        <translation>Debts</translation>
    </message>
    <message>
        <source>Gaji Bersih dan Pendapatan Bersih Lainnya</source>
        <translation>Net Salary and Other Net Income</translation>
    </message>
    <message>
        <source>Persentase Zakat</source>
        <translation>Zakat Rate</translation>
    </message>
    <message>
        <source>per gram</source>
        <translation>per gram</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>grams</translation>
    </message>
    <message>
        <source>Nisab untuk 1 tahun</source>
        <translation>Yearly nisab</translation>
    </message>
    <message>
        <source>Nisab untuk 1 bulan</source>
        <translation>Monthly nisab</translation>
    </message>
    <message>
        <source>Jumlah pengeluaran</source>
        <translation>Total expenses</translation>
    </message>
    <message>
        <source>Jumlah pendapatan bersih</source>
        <translation>Total net income</translation>
    </message>
    <message>
        <source>&lt;- Gaji bersih tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>&lt;- Net salary must not be empty or zero.</translation>
    </message>
    <message>
        <source>&lt;- Persentase zakat tidak boleh kosong atau mempunyai nilai nol.</source>
        <translation>&lt;- Zakat rate must not be empty or zero.</translation>
    </message>
    <message>
        <source>Ekspor Hasil Kalkulasi Zakat</source>
        <translation>Export Zakat Calculation Result</translation>
    </message>
    <message>
        <source>File Text</source>
        <translation>Text files</translation>
    </message>
    <message>
        <source>Semua File</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>Kalkulasi Zakat</source>
        <translation>Zakat Calculation</translation>
    </message>
    <message>
        <source>Nisab 1 bulan</source>
        <translation>Monthly nisab</translation>
    </message>
    <message>
        <source>Kewajiban zakat</source>
        <translation>Zakat due</translation>
    </message>
    <message>
        <source>Gaji bersih dan pendapatan bersih lainnya</source>
        <translation>Net salary and other net income</translation>
    </message>
    <message>
        <source>Kurangi pengeluaran kebutuhan dasar</source>
        <translation>Less basic needs expenses</translation>
    </message>
    <message>
        <source>Kurangi hutang</source>
        <translation>Less debts</translation>
    </message>
    <message>
        <source>Sisa pendapatan bersih</source>
        <translation>Remaining net income</translation>
    </message>
    <message>
        <source>Besarnya zakat</source>
        <translation>Zakat amount</translation>
    </message>
    <message>
        <source>Kalkulasi Zakat &amp;Baru</source>
        <translation>&amp;New Calculation</translation>
    </message>
    <message>
        <source>Kewajiban zakat: %1. Besarnya zakat: %2.</source>
        <translation>Zakat due: %1. Zakat amount: %2.</translation>
    </message>
    <message>
        <source>Buka</source>
        <comment>the title of the open dialog</comment>
        <translation>Open</translation>
    </message>
    <message>
        <source>Nilai berikut dalam file &quot;%1&quot; ditulis dengan pemisah desimal yang lain dan dibaca sebagai pecahan; periksalah apakah maksudnya ribuan:
%2</source>
        <extracomment>%1 is the file. The values were read with the other decimal separator.</extracomment>
        <translation>The following values in the file &quot;%1&quot; are written with the other decimal separator and were read as fractions; check whether thousands were meant:
%2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; tidak dapat dibuka: %2.</source>
        <extracomment>%1 is the file, %2 why: it is missing, cannot be read or is no calculation file.</extracomment>
        <translation>The file &quot;%1&quot; cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Hapus file ini dari daftar file terakhir?</source>
        <translation>Remove this file from the list of recent files?</translation>
    </message>
    <message>
        <source>Hitung Zakat belum dapat dipilih: gaji bersih dan persentase zakat harus lebih dari nol.</source>
        <translation>Calculate Zakat cannot be chosen yet: the net salary and the zakat rate must be more than nought.</translation>
    </message>
    <message>
        <source>Laporan tidak diekspor: &quot;%1&quot; adalah file kalkulasi dan akan tertimpa. Pilih nama file lain.</source>
        <translation>The report was not exported: &quot;%1&quot; is a calculation file and would be overwritten. Choose another file name.</translation>
    </message>
    <message>
        <source>Pembayaran &amp;Zakat...</source>
        <translation>&amp;Zakat Payments...</translation>
    </message>
    <message>
        <source>Pembayaran berikut dalam file &quot;%1&quot; tidak dapat dibaca. Baris-barisnya tetap disimpan seperti adanya saat kalkulasi disimpan:%2</source>
        <extracomment>%1 is the file; %2 lists the payments by their number and the keys at fault.</extracomment>
        <translation>The following payments in the file &quot;%1&quot; could not be read. Their lines are kept as they are when the calculation is saved:%2</translation>
    </message>
    <message>
        <source>Zakat dibayar</source>
        <translation>Zakat paid</translation>
    </message>
    <message>
        <source>Sisa kewajiban</source>
        <translation>Zakat still owed</translation>
    </message>
    <message>
        <source>Kelebihan bayar</source>
        <translation>Overpaid</translation>
    </message>
    <message>
        <source>Zakat dibayar: %1. %2: %3.</source>
        <extracomment>%1 the zakat paid, %2 &quot;Sisa kewajiban&quot; or &quot;Kelebihan bayar&quot;, %3 its amount.</extracomment>
        <translation>Zakat paid: %1. %2: %3.</translation>
    </message>
</context>
</TS>
