-- The answer of the last postal-code search, one row per address; every search empties it.
CREATE TABLE cep (
  tipo_logradouro  VARCHAR(30),
  logradouro       VARCHAR(100),
  complemento      VARCHAR(100),
  municipio        VARCHAR(60),
  bairro           VARCHAR(60),
  uf               VARCHAR(2),
  ibgemunicipio    INTEGER
);
