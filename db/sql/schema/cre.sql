-- eSocial termination reasons (codigo, the reason's code of two digits, and its description); the
-- transfers read the reasons "11", "12" and "13".
CREATE TABLE cre (
  codigo     VARCHAR(2) NOT NULL,
  descricao  VARCHAR(300),
  CONSTRAINT pk_cre PRIMARY KEY (codigo)
);
